// The artwork's pictures as plain 24-bit bitmaps, drawn by the artwork
// generator into the build folder, under the product's ids plus this offset.
#pragma once

inline constexpr int kArtworkReferenceOffset = 1000;
