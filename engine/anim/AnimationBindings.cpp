/*
 * Writes a clip's tracks onto an object and its children at one time. Sample resolves each track's
 * path, then hands float and text properties to setters from a shared registry keyed by property
 * name. Transform and active values are gathered per object instead and applied after all setters
 * have run. Tracks whose object or setter is not found are skipped silently, so one clip can serve
 * objects that lack some of its targets.
 */
#include "engine/anim/AnimationBindings.h"

#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::string, AnimationBindings::FloatSetter> floats;
    std::unordered_map<std::string, AnimationBindings::TextSetter> texts;
};

// Installed once at start-up by the modules that own the properties.
Registry& registry() {
    // Built on the first call, so setters can be installed from static initialisers in other
    // source files whatever their order.
    static Registry r;
    return r;
}

// Slots 0-2 are position, 3-5 scale and 6-8 Euler angles, each in x, y, z order. They match the
// indexes BuiltInIndex gives, where 9 stands for the active state, so both must change together.
struct TransformWrite {
    GameObject* target;
    bool set[9] = {};
    float v[9] = {};
    bool hasActive = false;
    bool active = true;
};

}  // namespace

// A second setter for the same property replaces the first.
void AnimationBindings::SetFloat(const std::string& property, FloatSetter setter) {
    registry().floats[property] = std::move(setter);
}

void AnimationBindings::SetText(const std::string& property, TextSetter setter) {
    registry().texts[property] = std::move(setter);
}

void AnimationBindings::Remove(const std::string& property) {
    registry().floats.erase(property);
    registry().texts.erase(property);
}

bool AnimationBindings::Has(const std::string& property) {
    return registry().floats.count(property) || registry().texts.count(property);
}

GameObject* AnimationBindings::Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void AnimationBindings::Sample(GameObject& root, const AnimationClip& clip, float time) {
    auto& reg = registry();
    // Transform channels of one object are gathered and written once, so that partly animated
    // vectors keep their other components.
    std::vector<TransformWrite> writes;
    // The returned reference may dangle once another object is added to writes, so use it before
    // the next call.
    auto writeFor = [&writes](GameObject* g) -> TransformWrite& {
        for (auto& w : writes)
            if (w.target == g) return w;
        writes.push_back(TransformWrite{g});
        return writes.back();
    };
    for (const auto& c : clip.curves()) {
        GameObject* g = Resolve(root, c.path);
        if (!g) continue;
        float v = c.curve.Evaluate(time);
        if (c.builtIn >= 0 && c.builtIn < 9) {
            auto& w = writeFor(g);
            w.set[c.builtIn] = true;
            w.v[c.builtIn] = v;
        } else if (c.builtIn == 9) {
            auto& w = writeFor(g);
            w.hasActive = true;
            w.active = v >= 0.5f;
        } else if (auto it = reg.floats.find(c.property); it != reg.floats.end() && it->second) {
            it->second(*g, v);
        }
    }
    for (const auto& c : clip.textCurves()) {
        if (c.keys.empty()) continue;
        GameObject* g = Resolve(root, c.path);
        if (!g) continue;
        auto it = reg.texts.find(c.property);
        if (it == reg.texts.end() || !it->second) continue;
        // Starts from the first key, so a time before it still gives a value. With keys at 0, 0.5
        // and 1, time 0.7 takes the one at 0.5; among keys with equal times the last wins.
        const std::string* value = &c.keys.front().value;
        for (const auto& k : c.keys)
            if (k.time <= time) value = &k.value;
        it->second(*g, *value);
    }
    for (auto& w : writes) {
        // A setter or an activation hook run earlier in this call may have destroyed the target.
        if (w.target->isDestroyed()) continue;
        Transform* t = w.target->transform();
        // Unanimated components are read back from the object: a lone y track with value 5 turns
        // position (1, 2, 3) into (1, 5, 3).
        if (w.set[0] || w.set[1] || w.set[2]) {
            Vector3 p = t->localPosition();
            for (int i = 0; i < 3; ++i)
                if (w.set[i]) p[i] = w.v[i];
            t->localPosition(p);
        }
        if (w.set[3] || w.set[4] || w.set[5]) {
            Vector3 s = t->localScale();
            for (int i = 0; i < 3; ++i)
                if (w.set[3 + i]) s[i] = w.v[3 + i];
            t->localScale(s);
        }
        if (w.set[6] || w.set[7] || w.set[8]) {
            Vector3 e = t->localEulerAngles();
            for (int i = 0; i < 3; ++i)
                if (w.set[6 + i]) e[i] = w.v[6 + i];
            t->localEulerAngles(e);
        }
        // Activation last: it may run component hooks that look at the placement.
        if (w.hasActive && w.target->activeSelf() != w.active) w.target->SetActive(w.active);
    }
}

}  // namespace Engine
