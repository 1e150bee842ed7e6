/*
 * Converts between RGBA pictures in memory and encoded image data through SDL_image, writing PNG
 * and reading PNG or BMP. Encode collects the encoder's output through VectorWriter; Decode checks
 * the format and leaves the loaded surface to FromSurface, which copies out the pixels. WriteFile
 * and ReadFile add file access and put the path into the error. Failure shows as an empty vector,
 * none or false.
 */
#include "engine/frontend/Png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// A write-only stream that appends to a byte vector, so the encoder needs no size up front.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream borrows the vector, which must outlive it. Encode keeps to this because the
    // stream is closed inside the save call.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only the "where am I" query is answered; the encoder writes straight through.
        if (whence != RW_SEEK_CUR) return SDL_SetError("cannot seek while writing a picture");
        // Writes only append, so the current position equals the size.
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Takes ownership of the surface and frees it on every path. Null is accepted and reported as a
// failed load.
std::optional<RgbaImage> FromSurface(SDL_Surface* loaded, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // Checked before converting, so an oversized picture costs no second copy.
    if (loaded->w > Png::kMaxSide || loaded->h > Png::kMaxSide) {
        error = "picture size " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) + " is out of range";
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so pitch can exceed w * 4, while the image's rows are packed. At
        // width 3, row 2 starts at byte 24 of the image but at 2 * pitch in the surface.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<std::ptrdiff_t>(rgba->w) * 4,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

std::vector<std::uint8_t> Png::Encode(const RgbaImage& image) {
    std::vector<std::uint8_t> out;
    // The surface borrows the picture's rows; the encoder only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return out;
    if (SDL_RWops* rw = VectorWriter(out)) {
        // The 1 has the stream closed by the save call. A failed save may leave partial bytes,
        // which are dropped so that empty always means failure.
        if (IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
    }
    SDL_FreeSurface(surface);
    return out;
}

std::optional<RgbaImage> Png::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "not a picture: the file is empty";
        return std::nullopt;
    }
    // The stream reads the caller's bytes in place, without a copy.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Both checks put the stream back where it was, so loading still starts at the first byte.
    if (!IMG_isPNG(rw) && !IMG_isBMP(rw)) {
        SDL_RWclose(rw);
        error = "not a PNG or BMP picture";
        return std::nullopt;
    }
    // The 1 passes the stream to the loader, which closes it even on failure.
    return FromSurface(IMG_Load_RW(rw, 1), error);
}

bool Png::WriteFile(const std::string& path, const RgbaImage& image, std::string& error) {
    // Encoding comes before opening, because opening truncates: a picture that cannot be encoded
    // leaves an existing file untouched.
    const std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        error = "cannot encode the picture for \"" + path + "\": " + IMG_GetError();
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Stream errors stick, so this one test also catches a failed open or write.
    if (!out.flush()) {
        error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

std::optional<RgbaImage> Png::ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open \"" + path + "\"";
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = Decode(bytes, error);
    if (!image) error = "\"" + path + "\": " + error;
    return image;
}

} // namespace engine
