/*
 * Loads the tag list on first use and answers queries about it. Tags fills a process-wide instance
 * that stays until Reset, and IsValidTag goes through it, so either can trigger the load.
 * IsDefaultEngineTag compares fixed names and needs no load.
 */
#include "core/scene/TagData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SettingsReader.h"

namespace Tavix {

std::shared_ptr<TagData>& TagData::instance() {
    static std::shared_ptr<TagData> s;
    return s;
}

bool& TagData::loaded() {
    static bool b = false;
    return b;
}

// The span points into tags, so it must not be kept across UpdateTags, Apply or Reset.
std::span<const std::string> TagData::readonlyTags() const {
    if (!tags) return {};
    return std::span<const std::string>(*tags);
}

void TagData::Apply(const Engine::SettingsReader& values) {
    std::vector<std::string> read;
    // A missing entry leaves the current tags as they are.
    if (values.Get("tags", read)) tags = std::move(read);
}

std::span<const std::string> TagData::Tags() {
    if (!loaded()) {
        loaded() = true;
        // The authored asset when there is one; otherwise an empty list in memory.
        instance() = Engine::Resources::Load<TagData>("TagData");
        if (!instance()) instance() = Engine::Resources::LoadSettings<TagData>("TagData");
        // The empty fallback is cached too, so an asset added later is seen only after Reset.
        if (!instance()) instance() = std::make_shared<TagData>();
    }
    return instance()->readonlyTags();
}

bool TagData::IsValidTag(const std::string& tag) {
    auto t = Tags();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

bool TagData::IsDefaultEngineTag(const std::string& tag) {
    for (const char* builtIn : {Constants::UNTAGGED, Constants::RESPAWN, Constants::FINISH, Constants::EDITORONLY,
                                Constants::MAINCAMERA, Constants::GAMECONTROLLER, Constants::PLAYER})
        if (tag == builtIn) return true;
    return false;
}

void TagData::Reset() {
    // Both must be cleared together: with the flag still true, Tags would dereference an empty
    // pointer.
    loaded() = false;
    instance().reset();
}

void TagData::EditorHelper::UpdateTags(const std::vector<std::string>* newTags) {
    if (!newTags) throw std::invalid_argument("Value cannot be null. Parameter name: tags");
    data->tags = *newTags;
}

}  // namespace Tavix
