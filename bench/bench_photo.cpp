// bench_photo: the time "Dodaj zdjęcie…" holds the window to decode a picture and scale it into
// its three sizes (EncodePhoto), for the sizes cooks' cameras and pages give, as JPEG and PNG.
// Writing the three small files is left out: it is the atomic write every cook's file has.

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "ui/main/photo_image.h"

namespace {

// A picture with detail everywhere, as a photo has, so neither encoder meets flat areas only.
QByteArray Picture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7 + y * 3) & 255, (x ^ y) & 255, (x * y >> 6) & 255);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

void Encode(benchmark::State& state, int width, int height, const char* format) {
    const QByteArray bytes = Picture(width, height, format);
    for (auto _ : state) {
        solvarin::EncodedPhoto photo = solvarin::EncodePhoto(bytes);
        benchmark::DoNotOptimize(photo);
    }
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

BENCHMARK_CAPTURE(Encode, page_jpeg_800x600, 800, 600, "JPEG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, phone_jpeg_4000x3000, 4000, 3000, "JPEG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, phone_png_4000x3000, 4000, 3000, "PNG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, camera_jpeg_8000x6000, 8000, 6000, "JPEG")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The picture plugins are found through the application, as in the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
