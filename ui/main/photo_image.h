#pragma once
// A photo chosen by the cook or fetched with an imported page, decoded and scaled into the
// three sizes a recipe keeps it in.

#include <QByteArray>

#include "core/book/recipe_photo.h"

namespace solvarin {

// The three JPEG files of the picture in `bytes`: full.jpg with its longest side bounded
// (FullPhotoSize), the two square thumbnails cut from its middle (ThumbnailSquare), a
// transparent picture laid on white. Throws Error with the reason in Polish for bytes that are
// neither a JPEG nor a PNG picture, a damaged picture, or one larger than kPhotoMaxFileBytes
// or kPhotoMaxPixels (refused before it is decoded).
EncodedPhoto EncodePhoto(const QByteArray& bytes);

} // namespace solvarin
