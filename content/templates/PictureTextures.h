#pragma once

// Single pictures that screens load as textures by path: a chef's thumbnail
// ("Texture/Chef/Player_000") and a crate's picture ("Sprites/Nokra1/Crate_001"), made from the
// same SVG art as the atlases on first load.
struct PictureTextures final {
    PictureTextures() = delete;
    // Adds the loader once.
    static void Register();
};
