/*
 * Looks up a backdrop's template path in a map built from the authored rows, then loads the
 * template. Apply drops the map after reading new rows; code that edits the rows directly has to
 * call Rebuild.
 */
#include "ui/navigation/PanelBackdropPrefabs.h"

#include "core/text/Culture.h"
#include "runtime/storage/SettingsRows.h"

namespace Tavix {

std::optional<PanelBackdropType> ParsePanelBackdropType(const std::string& text) {
    // The index is cast to the type, so the order must follow the enum's values: "Gray" and "2"
    // both give value 2.
    static const char* names[] = {"None", "Transparent", "Gray", "Black"};
    for (int i = 0; i < 4; ++i)
        if (text == names[i]) return static_cast<PanelBackdropType>(i);
    int n = 0;
    if (!text.empty() && Culture::TryParseInt(text, n) && n >= 0 && n <= 3) return static_cast<PanelBackdropType>(n);
    return std::nullopt;
}

const char* ToString(PanelBackdropType type) {
    switch (type) {
        case PanelBackdropType::None: return "None";
        case PanelBackdropType::Transparent: return "Transparent";
        case PanelBackdropType::Gray: return "Gray";
        case PanelBackdropType::Black: return "Black";
    }
    return "?";
}

std::shared_ptr<Engine::Prefab> PanelBackdropPrefabs::Get(PanelBackdropType type) {
    if (map_.empty()) {
        // Built aside and moved in when complete: after a throw map_ is still empty, so the next
        // look-up checks the rows again instead of using half a table.
        std::map<PanelBackdropType, std::string> built;
        for (const auto& row : prefabs) {
            auto t = ParsePanelBackdropType(row.key);
            if (!t) throw BackdropTableError("PanelBackdropPrefabs: '" + row.key + "' is not a backdrop type");
            // Compared by parsed type, so rows keyed "Gray" and "2" collide.
            if (!built.emplace(*t, row.value).second)
                throw BackdropTableError(std::string("PanelBackdropPrefabs: ") + ToString(*t) + " is given twice");
        }
        map_ = std::move(built);
    }
    auto it = map_.find(type);
    if (it == map_.end()) return nullptr;
    return Engine::Resources::Load<Engine::Prefab>(it->second);
}

void PanelBackdropPrefabs::Apply(const Engine::SettingsReader& values) {
    bool read = SettingsRows::Read(values, "prefabs", prefabs, [](const Engine::SettingsReader& r, PanelBackdropPrefab& p) {
        r.Get("key", p.key);
        r.Get("value", p.value);
    });
    if (read) map_.clear();
}

}  // namespace Tavix
