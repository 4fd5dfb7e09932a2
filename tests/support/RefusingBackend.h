#pragma once
#include <span>
#include <string>

#include "engine/storage/PrefStoreBackend.h"

// A preference back-end that refuses every write, as a full disk or a lock held elsewhere does.
class RefusingBackend final : public Engine::PrefStoreBackend {
public:
    bool Apply(std::span<const Engine::PrefChange>, std::string& error) override {
        error = "disk full";
        return false;
    }
    bool Clear(std::string& error) override {
        error = "disk full";
        return false;
    }
};
