/*
 * Each LateUpdate pulls text, size and font from source into the object's own renderer, and does
 * nothing while either is missing.
 */
#include "content/templates/LabelShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"

void LabelShadow::LateUpdate() {
    Engine::TextRenderer* src = source.get();
    auto* own = gameObject()->GetComponent<Engine::TextRenderer>();
    if (!src || !own) return;
    if (own->text != src->text) own->text = src->text;
    own->fontSize = src->fontSize;
    own->font = src->font;
}
