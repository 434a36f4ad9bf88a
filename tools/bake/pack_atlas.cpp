// Packs the baked pictures of one sprite folder into atlas pages, so that the folder's sprites
// draw in one call. Each picture gets a 2-pixel border filled with copies of its own edge
// pixels, so linear filtering at the edge never samples a neighbour or empty space.
//
//   pack_atlas <output base> <folder of baked PNGs> <folder of the SVG sources>
//
// writes <output base>.atlas (a text index) and <output base>.png, <output base>-2.png, ...
// The index has a "page <file> <width> <height> white <x> <y>" line per page (the white block's
// centre: plain-colour quads draw from it and so batch with the page's sprites) and a line per
// sprite:
//   sprite <name> <page> <x> <y> <width> <height> scale <s> border <l> <b> <r> <t> pivot <x> <y>
// Scale, border and pivot come from an optional "<name>.sprite" file beside the SVG. Only pictures
// whose SVG is still in the source folder are packed.
//
//   pack_atlas --shared <page base> <baked root> <source root> <folder> <folder> ...
//
// packs several folders onto one set of pages (<page base>.png, ...), so that a screen drawing
// from all of them draws in fewer calls; each folder still gets its own index,
// <folder>.atlas beside the pages, listing the shared pages and its own sprites.
//
// Options come first. Pages are at most 2048 pixels on a side; "--max-page <size>" lets them grow
// to that size, so that pictures drawn side by side stay on one page. "--text" marks the first
// page's line with "text": the run's glyph page is drawn from below it on the GPU, so that labels
// and the panels under them share draw calls. "--first-number N" packs the pictures whose names end
// in that number ("Shelf_1") first, so that the set a screen starts with shares a page.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kPadding = 2;
int maxPage = 2048;
bool hostsText = false;
int firstNumber = -1;

constexpr int kWhite = 4;  // the white block at each page's corner

// A page is written unfiltered at a fast compression level. Its sprites sit on wide runs of
// clear pixels and flat colour, which compress as well without the row filters, and the game
// reads such a page about four times as fast: the row filters and a thorough deflate cost most
// of a page's decoding, which stands between launch and the first frames.
bool WritePage(const fs::path& file, const std::vector<uint8_t>& pixels, int width, int height) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 3);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_write_row(png, &pixels[static_cast<size_t>(y) * width * 4]);
        }
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 && written;
}

struct Picture {
    std::string name;   // relative to the folder, without extension
    size_t folder = 0;  // which of the packed folders it comes from
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    std::string meta = "scale 1 border 0 0 0 0 pivot 0.5 0.5";
    int page = 0;
    int x = 0;
    int y = 0;
};

bool Read(const fs::path& file, Picture& picture) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// "scale 2", "border 64" or "border 44 0 44 0", "pivot 0.5 0" in any order, one or more lines.
std::string ReadMeta(const fs::path& sidecar) {
    float scale = 1;
    float border[4] = {0, 0, 0, 0};
    float pivot[2] = {0.5f, 0.5f};
    std::ifstream in(sidecar);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "scale") {
            words >> scale;
        } else if (key == "border") {
            int count = 0;
            while (count < 4 && words >> border[count]) ++count;
            if (count == 1) border[1] = border[2] = border[3] = border[0];
        } else if (key == "pivot") {
            words >> pivot[0] >> pivot[1];
        }
    }
    std::ostringstream meta;
    meta << "scale " << scale << " border " << border[0] << ' ' << border[1] << ' ' << border[2]
         << ' ' << border[3] << " pivot " << pivot[0] << ' ' << pivot[1];
    return meta.str();
}

struct Page {
    int width = 0;
    int height = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

// Shelf packing, tallest first: good enough for a few dozen stickers of similar size. Each page
// starts with its white block in the top left corner.
std::vector<Page> Pack(std::vector<Picture*>& pictures, int pageWidth) {
    constexpr int kCell = kWhite + 2 * kPadding;
    std::vector<Page> pages(1, Page{pageWidth, kCell, kCell, 0, kCell});
    for (Picture* p : pictures) {
        const int w = p->width + 2 * kPadding;
        const int h = p->height + 2 * kPadding;
        Page* page = &pages.back();
        if (page->shelfX + w > page->width) {
            page->shelfY += page->shelfHeight;
            page->shelfX = 0;
            page->shelfHeight = 0;
        }
        if (page->shelfY + h > maxPage) {
            pages.push_back(Page{pageWidth, kCell, kCell, 0, kCell});
            page = &pages.back();
        }
        p->page = static_cast<int>(pages.size() - 1);
        p->x = page->shelfX + kPadding;
        p->y = page->shelfY + kPadding;
        page->shelfX += w;
        page->shelfHeight = std::max(page->shelfHeight, h);
        page->height = std::max(page->height, page->shelfY + page->shelfHeight);
    }
    return pages;
}

void Blit(const Picture& p, std::vector<uint8_t>& page, int pageWidth) {
    // Each target pixel in the padded cell copies the nearest source pixel.
    for (int y = -kPadding; y < p.height + kPadding; ++y) {
        const int sy = std::clamp(y, 0, p.height - 1);
        for (int x = -kPadding; x < p.width + kPadding; ++x) {
            const int sx = std::clamp(x, 0, p.width - 1);
            std::memcpy(&page[(static_cast<size_t>(p.y + y) * pageWidth + p.x + x) * 4],
                        &p.rgba[(static_cast<size_t>(sy) * p.width + sx) * 4], 4);
        }
    }
}

// The number a name ends with ("Shelf_12" 12), or -1.
int EndNumber(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return digits == name.size() ? -1 : std::atoi(name.c_str() + digits);
}

// One folder to pack: where its baked pictures and its sources are, and its index file.
struct Folder {
    fs::path baked;
    fs::path sources;
    fs::path index;
};

bool Collect(const Folder& folder, size_t which, std::vector<Picture>& pictures) {
    const fs::path& baked = folder.baked;
    const fs::path& sources = folder.sources;
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        Picture picture;
        picture.folder = which;
        fs::path relative = fs::relative(entry.path(), baked);
        relative.replace_extension();
        picture.name = relative.generic_string();
        // A picture left behind by a drawing since taken away is not packed.
        if (!fs::exists(sources / (picture.name + ".svg"))) continue;
        if (!Read(entry.path(), picture)) {
            std::fprintf(stderr, "pack_atlas: cannot read %s: %s\n", entry.path().c_str(),
                         IMG_GetError());
            return false;
        }
        const fs::path sidecar = sources / (picture.name + ".sprite");
        if (fs::exists(sidecar)) picture.meta = ReadMeta(sidecar);
        pictures.push_back(std::move(picture));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Each option read shifts the rest, which then read as without it.
    while (argc >= 2) {
        if (argc >= 3 && std::strcmp(argv[1], "--max-page") == 0) {
            maxPage = std::max(64, std::atoi(argv[2]));
            argc -= 2;
            argv += 2;
        } else if (std::strcmp(argv[1], "--text") == 0) {
            hostsText = true;
            argc -= 1;
            argv += 1;
        } else if (argc >= 3 && std::strcmp(argv[1], "--first-number") == 0) {
            firstNumber = std::atoi(argv[2]);
            argc -= 2;
            argv += 2;
        } else {
            break;
        }
    }
    fs::path output;
    std::vector<Folder> folders;
    if (argc >= 6 && std::strcmp(argv[1], "--shared") == 0) {
        output = argv[2];
        for (int i = 5; i < argc; ++i) {
            folders.push_back({fs::path(argv[3]) / argv[i], fs::path(argv[4]) / argv[i],
                               output.parent_path() / (std::string(argv[i]) + ".atlas")});
        }
    } else if (argc == 4) {
        output = argv[1];
        folders.push_back({argv[2], argv[3], output.string() + ".atlas"});
    } else {
        std::fprintf(stderr,
                     "usage: pack_atlas [--max-page N] [--text] [--first-number N] <output base> "
                     "<baked folder> "
                     "<source folder>\n"
                     "       pack_atlas [--max-page N] [--text] [--first-number N] --shared <page "
                     "base> <baked root> "
                     "<source root> <folder>...\n");
        return 2;
    }

    std::vector<Picture> pictures;
    for (size_t f = 0; f < folders.size(); ++f) {
        if (!Collect(folders[f], f, pictures)) return 1;
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.folder != b.folder ? a.folder < b.folder : a.name < b.name;
    });

    std::vector<Picture*> order;
    long area = static_cast<long>(kWhite + 2 * kPadding) * (kWhite + 2 * kPadding);
    int widest = 1;
    for (Picture& p : pictures) {
        order.push_back(&p);
        area += static_cast<long>(p.width + 2 * kPadding) * (p.height + 2 * kPadding);
        widest = std::max(widest, p.width + 2 * kPadding);
    }
    std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        const bool aFirst = EndNumber(a->name) == firstNumber;
        const bool bFirst = EndNumber(b->name) == firstNumber;
        if (aFirst != bFirst) return aFirst;
        return a->height > b->height;
    });
    // The narrowest page width that holds everything on a page no taller than it is wide.
    int pageWidth = 64;
    while (pageWidth < widest || static_cast<long>(pageWidth) * pageWidth < area) pageWidth *= 2;
    pageWidth = std::min(pageWidth, maxPage);
    std::vector<Page> pages = Pack(order, pageWidth);
    while (pageWidth < maxPage && (pages.size() > 1 || pages[0].height > pageWidth)) {
        pageWidth *= 2;
        pages = Pack(order, pageWidth);
    }
    // Columns no shelf reaches are left off: a page is as wide as what is on it (a lone loading
    // picture is then half the texture to make and send up). The text page keeps its full width,
    // which the glyph page below it needs.
    if (!hostsText) {
        int used = kWhite + 2 * kPadding;
        for (const Picture* p : order) used = std::max(used, p->x + p->width + kPadding);
        pageWidth = std::min(pageWidth, (used + 3) / 4 * 4);
    }

    fs::create_directories(output.parent_path());
    std::ostringstream pageLines;
    for (size_t i = 0; i < pages.size(); ++i) {
        const int height = std::max(pages[i].height, kWhite + 2 * kPadding);
        std::vector<uint8_t> pixels(static_cast<size_t>(pageWidth) * height * 4, 0);
        for (int y = 0; y < kWhite + 2 * kPadding; ++y) {
            std::memset(&pixels[static_cast<size_t>(y) * pageWidth * 4], 255,
                        (kWhite + 2 * kPadding) * 4);
        }
        for (const Picture& p : pictures)
            if (p.page == static_cast<int>(i)) Blit(p, pixels, pageWidth);
        const std::string file = output.filename().string() +
                                 (i == 0 ? std::string() : "-" + std::to_string(i + 1)) + ".png";
        if (!WritePage(output.parent_path() / file, pixels, pageWidth, height)) {
            std::fprintf(stderr, "pack_atlas: cannot write %s\n", file.c_str());
            return 1;
        }
        const int centre = kPadding + kWhite / 2;
        pageLines << "page " << file << ' ' << pageWidth << ' ' << height << " white " << centre
                  << ' ' << centre << (hostsText && i == 0 ? " text" : "") << '\n';
    }
    for (size_t f = 0; f < folders.size(); ++f) {
        std::ofstream index(folders[f].index);
        index << pageLines.str();
        for (const Picture& p : pictures) {
            if (p.folder != f) continue;
            index << "sprite " << p.name << ' ' << p.page << ' ' << p.x << ' ' << p.y << ' '
                  << p.width << ' ' << p.height << ' ' << p.meta << '\n';
        }
        if (!index) return 1;
    }
    return 0;
}
