#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Raised for a language pack that cannot be read (unterminated quote, no header row).
class LocalizationError : public std::runtime_error {
public:
    explicit LocalizationError(const std::string& what) : std::runtime_error(what) {}
};

// The key-to-text table of the UI. The pack is CSV: the header row's first cell names the key
// column, the other cells are language codes; each further row is a key and its texts. Cells
// may be quoted ("..."), holding commas, line breaks and doubled quotes.
// The pack comes from the loader when one is set, else from the text resource "Localization".
class Localization final {
public:
    Localization() = delete;

    // Returns the pack's bytes for a resource name, or nullopt when it has none.
    using LoadFunction = std::function<std::optional<std::string>(const std::string& name)>;
    static void loadFunction(LoadFunction fn);
    static const LoadFunction& loadFunction();

    // Whether a pack has been read; clearing it makes the next look-up read the pack again.
    static bool localizationHasBeenSet();
    static void localizationHasBeenSet(bool loaded);

    // Language codes in the pack's column order.
    static const std::vector<std::string>& knownLanguages();
    // The selected language; empty before a pack was read.
    static const std::string& language();
    // Selects a language (an unknown one selects the first) and notifies every UI object.
    static void language(const std::string& code);

    // Text of a key in the selected language; the first language's text when that cell is empty;
    // the key itself when the pack lacks it.
    static std::string Get(const std::string& key);
    static bool Exists(const std::string& key);

    // Replaces the table with a parsed pack (keeps the selected language when the pack has it).
    static void LoadCSV(std::string_view csv);
    // Parses CSV text into rows of cells; raises LocalizationError for an unterminated quote.
    static std::vector<std::vector<std::string>> ParseCSV(std::string_view csv);

    // Tells every object's LocalizationListener components (inactive ones included).
    static void Broadcast();
    // Forgets everything (tests).
    static void Reset();

private:
    static bool EnsureLoaded();
};

}  // namespace Engine
