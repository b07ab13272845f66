#include "ui/main/photo_image.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <string>

#include "core/text/errors.h"

namespace solvarin {

namespace {

constexpr int kJpegQuality = 88;

std::string Jpeg(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", kJpegQuality))
        throw Error("Nie uda\u0142o si\u0119 zapisa\u0107 zdj\u0119cia jako JPEG.");
    return out.toStdString();
}

QImage Scaled(const QImage& image, PictureSize size) {
    return image.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// JPEG has no transparency: what shows through becomes the page's white.
QImage OnWhite(const QImage& image) {
    QImage canvas(image.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image);
    return canvas;
}

} // namespace

EncodedPhoto EncodePhoto(const QByteArray& bytes) {
    if (static_cast<std::size_t>(bytes.size()) > kPhotoMaxFileBytes)
        throw Error("Plik zdj\u0119cia ma ponad " + std::to_string(kPhotoMaxFileBytes >> 20) +
                    " MB; tak du\u017Cego zdj\u0119cia program nie przyjmuje.");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The kind is read from the bytes, never from a file's name.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        throw Error("To nie jest zdj\u0119cie JPEG ani PNG.");
    const QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kPhotoMaxPixels)
        throw Error("Zdj\u0119cie ma " + std::to_string(size.width()) + " \u00D7 " +
                    std::to_string(size.height()) +
                    " pikseli; tak du\u017Cego zdj\u0119cia program nie przyjmuje.");
    // Qt's own bound on a decoded picture is below the pixels taken here (a 48-megapixel
    // phone photo): the pixel count above is the bound.
    constexpr int kNeededMegabytes = static_cast<int>(kPhotoMaxPixels * 4 / (1 << 20)) + 1;
    if (QImageReader::allocationLimit() < kNeededMegabytes)
        QImageReader::setAllocationLimit(kNeededMegabytes);
    // Nothing larger than full.jpg is needed: a JPEG is decoded straight at that size.
    if (size.isValid()) {
        const PictureSize full = FullPhotoSize({size.width(), size.height()});
        reader.setScaledSize(QSize(full.width, full.height));
    }
    // A phone's picture stands as it was taken.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        throw Error("Zdj\u0119cie jest uszkodzone i nie daje si\u0119 odczyta\u0107.");
    const QImage flat = OnWhite(image.convertToFormat(QImage::Format_ARGB32));
    const PictureSize whole{flat.width(), flat.height()};
    const PictureRect square = ThumbnailSquare(whole);
    const QImage middle = flat.copy(square.x, square.y, square.size.width, square.size.height);
    const QImage thumb = Scaled(middle, {kPhotoThumbSide, kPhotoThumbSide});
    EncodedPhoto photo;
    photo.full = Jpeg(Scaled(flat, FullPhotoSize(whole)));
    photo.thumb = Jpeg(thumb);
    photo.thumb16 = Jpeg(Scaled(thumb, {kPhotoThumb16Side, kPhotoThumb16Side}));
    return photo;
}

} // namespace solvarin
