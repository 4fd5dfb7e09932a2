#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/storage/PrefStore.h"
#include "runtime/cipher/CipherSettings.h"

// Each test starts on an empty memory store; `raw()` is the engine store under the saved values.
class SavedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }
    void TearDown() override { Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory()); }

    static Engine::PrefStore& raw() { return Engine::PrefStore::Current(); }

    // The check value worked out from its definition, apart from the code under test: MD5 of
    // key, type tag, the fixed private text and the per-install id, and the value text.
    static std::string ExpectedCheck(const std::string& key, const std::string& type, const std::string& text) {
        std::string privateText = Tavix::CipherSettings::instance()->privateText + raw().GetString("_TX_");
        return Engine::Md5::Hex(Engine::Md5::Of(key + "_" + type + "_" + privateText + "_" + text));
    }
};
