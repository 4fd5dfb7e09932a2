#include "ui/viewport/ViewportConfig.h"

#include "runtime/storage/SettingsRows.h"

namespace Tavix {

void ViewportConfig::Apply(const Engine::SettingsReader& values) {
    SettingsRows::Read(values, "rules", rules, [](const Engine::SettingsReader& row, ViewportRule& r) {
        row.Get("name", r.name);
        row.Get("width", r.width);
        row.Get("height", r.height);
        int o = 0;
        row.Get("orientation", o);
        r.orientation = o == 1 ? ViewportOrientation::Portrait
                        : o == 2 ? ViewportOrientation::Landscape
                                 : ViewportOrientation::Both;
        std::vector<float> rect;
        if (row.Get("offset", rect) && rect.size() == 4) r.offset = Engine::Rect(rect[0], rect[1], rect[2], rect[3]);
        row.Get("isScale", r.isScale);
    });
}

}  // namespace Tavix
