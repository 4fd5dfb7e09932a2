#pragma once
// Markers for a field or method of a component: the range its value keeps to, the choices it
// offers, the label it goes by, whether a method may be run by hand. A marker holds only its
// settings; the game itself never reads them. Declare one beside the member it describes:
//   int level = 1;
//   IntRangeAttribute levelRange{1, 20};
#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Tavix {

struct ConstantFieldAttribute {};
struct DisableAttribute {};
struct MustBeAssignedAttribute {};
struct EnumFlagButtonAttribute {};

struct EnumFlagAttribute {
    std::optional<std::string> displayName;
    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string name) : displayName(std::move(name)) {}
};

struct EmbedInspectorAttribute {
    bool embeded;
    explicit EmbedInspectorAttribute(bool e) : embeded(e) {}
};

struct FloatRangeAttribute {
    float minLimit, maxLimit;
    FloatRangeAttribute(float mn, float mx) : minLimit(mn), maxLimit(mx) {}
};

struct IntRangeAttribute {
    int minLimit, maxLimit;
    IntRangeAttribute(int mn, int mx) : minLimit(mn), maxLimit(mx) {}
};

struct MinMaxRangeAttribute {
    float minLimit, maxLimit;
    MinMaxRangeAttribute(float mn, float mx) : minLimit(mn), maxLimit(mx) {}
};

struct InspectorTypeEnforcerAttribute {
    std::type_index enforcedType;
    explicit InspectorTypeEnforcerAttribute(std::type_index t) : enforcedType(t) {}
};

struct PopupAttribute {
    std::vector<std::any> list;
    explicit PopupAttribute(std::vector<std::any> l) : list(std::move(l)) {}
};

struct PopupConstantsAttribute {
    std::type_index type;
    explicit PopupConstantsAttribute(std::type_index t) : type(t) {}
};

struct RenameAttribute {
    std::string name;
    explicit RenameAttribute(std::string n) : name(std::move(n)) {}
};

struct SetPropertyAttribute {
    std::string name;
    bool isDirty = false;
    explicit SetPropertyAttribute(std::string n) : name(std::move(n)) {}
};

struct ReorderableAttribute {
    std::string header;
    bool isZeroIndex = true;
    bool isSingleLine = false;
    ReorderableAttribute() = default;
    ReorderableAttribute(std::string h, bool zero, bool single) : header(std::move(h)), isZeroIndex(zero), isSingleLine(single) {}
};

struct ExposeMethodInEditorAttribute {
    enum class Mode { AlwaysEnabled = 0, EnabledInPlayMode = 1, DisabledInPlayMode = 2 };
    enum class Spacing { None = 0, Before = 1, After = 2 };
    std::optional<std::string> name;
    Mode mode = Mode::AlwaysEnabled;
    Spacing spacing = Spacing::None;
    ExposeMethodInEditorAttribute() = default;
    explicit ExposeMethodInEditorAttribute(std::string n) : name(std::move(n)) {}
    explicit ExposeMethodInEditorAttribute(Mode m) : mode(m) {}
    explicit ExposeMethodInEditorAttribute(Spacing s) : spacing(s) {}
    ExposeMethodInEditorAttribute(std::string n, Mode m) : name(std::move(n)), mode(m) {}
    ExposeMethodInEditorAttribute(std::string n, Spacing s) : name(std::move(n)), spacing(s) {}
    ExposeMethodInEditorAttribute(std::string n, Mode m, Spacing s) : name(std::move(n)), mode(m), spacing(s) {}
};

}  // namespace Tavix
