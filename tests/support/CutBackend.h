#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/storage/PrefStoreBackend.h"
#include "engine/storage/PrefStoreValue.h"

// The file under the store: keeps what it is given until a set number of transactions, and
// nothing after them, as the file of a program killed at that moment.
class CutBackend final : public Engine::PrefStoreBackend {
public:
    explicit CutBackend(std::shared_ptr<Engine::PrefMap> disk) : disk_(std::move(disk)) {}
    bool Apply(std::span<const Engine::PrefChange> changes, std::string& error) override {
        if (Cut(error)) return false;
        for (const auto& c : changes) {
            if (c.value)
                disk_->insert_or_assign(c.key, *c.value);
            else
                disk_->erase(c.key);
        }
        return true;
    }
    bool Clear(std::string& error) override {
        if (Cut(error)) return false;
        disk_->clear();
        return true;
    }
    int transactions = 0;
    int limit = -1;  // none

private:
    bool Cut(std::string& error) {
        if (limit >= 0 && transactions >= limit) {
            error = "the program was killed";
            return true;
        }
        ++transactions;
        return false;
    }
    std::shared_ptr<Engine::PrefMap> disk_;
};
