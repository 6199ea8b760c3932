// Writes the game's pictures from picture_data.cpp:
//   make_pictures <pictures folder> [<folder for enlarged icon renders>]
// The files it writes are committed; the picture tests run it again and require the same bytes.
#include "gif_encoder.h"
#include "icon_writer.h"
#include "picture_data.h"

#include <QColor>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <string>

using namespace pictures;

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

QImage IconToImage(const std::vector<const char*>& map) {
    const int size = static_cast<int>(map.size());
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const char c = map[static_cast<std::size_t>(y)][x];
            if (c == '.') {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const Rgb colour = StandardPalette[static_cast<std::size_t>(c <= '9' ? c - '0' : c - 'A' + 10)];
            image.setPixel(x, y, qRgb(colour.red, colour.green, colour.blue));
        }
    }
    return image;
}

// Each pixel takes the original's pixel under its centre. Qt's own fast scaling samples
// otherwise at sizes that are no whole multiple (48 of 32) and shifts the blocks by a pixel.
QImage Enlarged(const QImage& original, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y,
                           original.pixel((2 * x + 1) * original.width() / (2 * size),
                                          (2 * y + 1) * original.height() / (2 * size)));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures <pictures folder> [<renders folder>]\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;

    for (const CarPicture& car : CarPictures) {
        GifSettings settings;
        settings.table.assign(car.table.begin(), car.table.end());
        settings.tableSorted = true;
        settings.transparentIndex = car.transparentIndex;
        settings.disposal = 2;
        settings.loopForever = true;
        settings.minimumCodeSize = 3;
        ok &= WriteFile(folder + "/" + car.fileName, EncodeGif(settings, CarPixels(car)));
    }

    GifSettings bay;
    bay.table = BayTable();
    bay.transparentIndex = BayTransparentIndex;
    bay.minimumCodeSize = 8;
    ok &= WriteFile(folder + "/" + BayFileName, EncodeGif(bay, BayPixels()));

    const std::vector<const char*> big(Icon32.begin(), Icon32.end());
    const std::vector<const char*> small(Icon16.begin(), Icon16.end());
    const std::vector<IconEntry> icon = {{big, 30001}, {small, 30002}};
    ok &= WriteFile(folder + "/pondrigo.ico", IcoFile(icon));
    ok &= WriteFile(folder + "/icon-30001.bin", IconImage(big));
    ok &= WriteFile(folder + "/icon-30002.bin", IconImage(small));
    ok &= WriteFile(folder + "/icon-group-1.bin", IconGroupResource(icon));
    ok &= IconToImage(big).save(QString::fromStdString(folder + "/icon-32.png"));
    ok &= IconToImage(small).save(QString::fromStdString(folder + "/icon-16.png"));
    // The desktop's larger sizes: the 32-pixel icon enlarged, each of its pixels a block of
    // whole pixels (nearest neighbour), so that the little cars stay sharp.
    for (const int size : LargerIconSizes)
        ok &= Enlarged(IconToImage(big), size)
                  .save(QString::fromStdString(folder + "/icon-" + std::to_string(size) + ".png"));

    if (argc > 2) {
        const std::string renders = argv[2];
        for (const auto& [map, name] :
             {std::pair{big, "icon-32-enlarged.png"}, std::pair{small, "icon-16-enlarged.png"}}) {
            QImage image = IconToImage(map);
            QImage shown(image.size(), QImage::Format_ARGB32);
            shown.fill(QColor(255, 255, 255));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) != 0)
                        shown.setPixel(x, y, image.pixel(x, y));
            ok &= shown.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .save(QString::fromStdString(renders + "/" + name));
        }
    }
    return ok ? 0 : 1;
}
