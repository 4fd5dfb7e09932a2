/*
 * Loads the localisation table from disk into memory and hands it to the resource registry under a
 * fixed name, logging an error when the file does not open.
 */
#include "content/language/LanguagePack.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/widgets/TextAsset.h"

std::string LanguagePack::Path() { return Engine::Resources::contentRoot() + "/language/Localization.csv"; }

bool LanguagePack::Register() {
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(Path(), std::ios::binary);
    if (!in) {
        Engine::Log::Error("Language pack '" + Path() + "' cannot be read.");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Engine::Resources::Register(kResourceName, std::make_shared<Engine::TextAsset>(text.str()));
    return true;
}
