#pragma once
#include <string>

#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

// Composition of display texts, and the settings of the language pack's source.
// Text syntax: "@key" is looked up in the language pack; "format|arg0|arg1..." fills a format's
// placeholders with the (looked-up) arguments; "|||" separates lines, each composed on its own.
class Localization2 : public SingletonSO<Localization2> {
public:
    // Path of the pack among the shipped files; empty: the pack is the "Localization" text resource.
    std::string languagePackFilepath;
    // Settings of the authoring tools that fetch the pack; not read at run time.
    std::string sheedId;
    std::string workSheetName;
    std::string sheetDownloadFilepath = "content/language/Localization.csv";

    void Apply(const Engine::SettingsReader& values) override;

    // Display text of a composed text (see above). Empty stays empty.
    static std::string Get(const std::string& text);
    // "@key": the pack's text of the key ("@" included in the key); any other text: itself.
    static std::string GetTextSingle(const std::string& text);
    // One format with up to eight arguments separated by "|". A format that names an argument
    // that is not given shows as the format's own text.
    static std::string GetTextMulti(const std::string& text);

    // Installs the pack loader that reads languagePackFilepath from the shipped files; false,
    // doing nothing, without the settings asset or a pack path. `force` is not used.
    static bool SetLoadFunction(bool force);
    // Makes the next look-up read the pack again, then SetLoadFunction(false).
    static void ReloadData();
};

}  // namespace Tavix
