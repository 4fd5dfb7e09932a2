#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace Tavix {

// The authored tag list, loaded from the resource path "TagData".
class TagData : public Engine::SettingsAsset {
public:
    struct Constants {
        static constexpr const char* UNTAGGED = "Untagged";
        static constexpr const char* RESPAWN = "Respawn";
        static constexpr const char* FINISH = "Finish";
        static constexpr const char* EDITORONLY = "EditorOnly";
        static constexpr const char* MAINCAMERA = "MainCamera";
        static constexpr const char* GAMECONTROLLER = "GameController";
        static constexpr const char* PLAYER = "Player";
        static constexpr const char* ROOT = "Root";
    };

    class EditorHelper {
    public:
        explicit EditorHelper(TagData* d) : data(d) {}
        TagData* Target() const { return data; }
        std::span<const std::string> Tags() const { return data->readonlyTags(); }
        // Throws std::invalid_argument naming "tags" for none; the asset is unchanged then.
        void UpdateTags(const std::vector<std::string>* tags);
        TagData* data;
    };

    std::optional<std::vector<std::string>> tags;

    std::span<const std::string> readonlyTags() const;
    void Apply(const Engine::SettingsReader& values) override;
    // Walks the tags in order; nothing when there are none.
    auto begin() const { return readonlyTags().begin(); }
    auto end() const { return readonlyTags().end(); }

    static std::span<const std::string> Tags();
    static bool IsValidTag(const std::string& tag);
    static bool IsDefaultEngineTag(const std::string& tag);
    // Forgets the loaded asset so the next Tags() loads again (tests, content reloads).
    static void Reset();

private:
    static std::shared_ptr<TagData>& instance();
    static bool& loaded();
};

}  // namespace Tavix
