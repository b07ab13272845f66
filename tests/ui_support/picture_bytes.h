#pragma once
// Pictures the window tests hand to the program as files or as a server's answer.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace solvarin::test {

// A picture of `width` × `height` pixels in one colour, encoded as `format` ("PNG", "JPEG").
inline QByteArray PictureBytes(int width, int height, QColor colour, const char* format = "PNG") {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace solvarin::test
