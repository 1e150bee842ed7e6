#include "engine/frontend/Png.h"

#include "engine/prefs/PrefsFileFormat.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The PNG chunk checksum is the standard CRC-32, as the preference file's.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    return Crc32(std::string_view(reinterpret_cast<const char*>(data), size));
}

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t Big32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc(&out[start], out.size() - start));
}

// Inflate (RFC 1951), decoding Huffman codes a bit at a time from canonical code lengths.
class Inflater {
public:
    Inflater(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) : in_(in), out_(out) {}

    bool Run(std::string& error) {
        bool last = false;
        while (!last) {
            last = Bits(1) == 1;
            const int type = Bits(2);
            bool ok = type == 0 ? Stored() : type == 1 ? Fixed() : type == 2 ? Dynamic() : Fail("bad block type");
            if (!ok || failed_) {
                error = "damaged image data: " + (why_.empty() ? std::string("data ends early") : why_);
                return false;
            }
        }
        return true;
    }

private:
    struct Huffman {
        std::array<short, 16> count{};
        std::array<short, 320> symbol{};
    };

    bool Fail(const char* why) {
        if (why_.empty()) why_ = why;
        failed_ = true;
        return false;
    }

    int Bits(int need) {
        long value = bitBuffer_;
        while (bitCount_ < need) {
            if (pos_ >= in_.size()) {
                Fail("data ends early");
                return 0;
            }
            value |= static_cast<long>(in_[pos_++]) << bitCount_;
            bitCount_ += 8;
        }
        bitBuffer_ = static_cast<int>(value >> need);
        bitCount_ -= need;
        return static_cast<int>(value & ((1L << need) - 1));
    }

    bool Stored() {
        bitBuffer_ = 0;
        bitCount_ = 0;
        if (pos_ + 4 > in_.size()) return Fail("stored block ends early");
        const unsigned len = in_[pos_] | (in_[pos_ + 1] << 8);
        const unsigned nlen = in_[pos_ + 2] | (in_[pos_ + 3] << 8);
        pos_ += 4;
        if (len != (~nlen & 0xffffu)) return Fail("stored block length check");
        if (pos_ + len > in_.size()) return Fail("stored block ends early");
        out_.insert(out_.end(), in_.begin() + static_cast<std::ptrdiff_t>(pos_), in_.begin() + static_cast<std::ptrdiff_t>(pos_ + len));
        pos_ += len;
        return Limit();
    }

    static bool Build(Huffman& h, const short* lengths, int n) {
        h.count.fill(0);
        for (int s = 0; s < n; ++s) h.count[lengths[s]]++;
        if (h.count[0] == n) return true;  // no codes: only an error if used
        int left = 1;
        for (int len = 1; len < 16; ++len) {
            left <<= 1;
            left -= h.count[len];
            if (left < 0) return false;  // over-subscribed
        }
        std::array<short, 16> offs{};
        for (int len = 1; len < 15; ++len) offs[len + 1] = static_cast<short>(offs[len] + h.count[len]);
        for (int s = 0; s < n; ++s)
            if (lengths[s] != 0) h.symbol[offs[lengths[s]]++] = static_cast<short>(s);
        return true;
    }

    int Decode(const Huffman& h) {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= Bits(1);
            if (failed_) return -1;
            const int count = h.count[len];
            if (code - count < first) return h.symbol[index + (code - first)];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        Fail("bad code");
        return -1;
    }

    bool Limit() { return out_.size() <= limit_ || Fail("more data than the picture holds"); }

    bool Codes(const Huffman& lengthCodes, const Huffman& distCodes) {
        static constexpr short kLenBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                               35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr short kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                                3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr short kDistBase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
                                                193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097,
                                                6145, 8193, 12289, 16385, 24577};
        static constexpr short kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int symbol = Decode(lengthCodes);
            if (symbol < 0) return false;
            if (symbol < 256) {
                out_.push_back(static_cast<std::uint8_t>(symbol));
                if (!Limit()) return false;
            } else if (symbol == 256) {
                return true;
            } else {
                symbol -= 257;
                if (symbol >= 29) return Fail("bad length code");
                const int len = kLenBase[symbol] + Bits(kLenExtra[symbol]);
                const int d = Decode(distCodes);
                if (d < 0) return false;
                if (d >= 30) return Fail("bad distance code");
                const std::size_t dist = static_cast<std::size_t>(kDistBase[d] + Bits(kDistExtra[d]));
                if (failed_) return false;
                if (dist > out_.size()) return Fail("distance reaches before the start");
                for (int i = 0; i < len; ++i) out_.push_back(out_[out_.size() - dist]);
                if (!Limit()) return false;
            }
        }
    }

    bool Fixed() {
        static const std::pair<Huffman, Huffman> codes = [] {
            std::pair<Huffman, Huffman> c;
            short lengths[288];
            int s = 0;
            for (; s < 144; ++s) lengths[s] = 8;
            for (; s < 256; ++s) lengths[s] = 9;
            for (; s < 280; ++s) lengths[s] = 7;
            for (; s < 288; ++s) lengths[s] = 8;
            Build(c.first, lengths, 288);
            for (s = 0; s < 30; ++s) lengths[s] = 5;
            Build(c.second, lengths, 30);
            return c;
        }();
        return Codes(codes.first, codes.second);
    }

    bool Dynamic() {
        static constexpr short kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        const int nlen = Bits(5) + 257, ndist = Bits(5) + 1, ncode = Bits(4) + 4;
        if (failed_) return false;
        if (nlen > 286 || ndist > 30) return Fail("bad code counts");
        short lengths[320] = {};
        for (int i = 0; i < ncode; ++i) lengths[kOrder[i]] = static_cast<short>(Bits(3));
        Huffman lencode, distcode;
        if (!Build(lencode, lengths, 19)) return Fail("bad code lengths");
        int index = 0;
        while (index < nlen + ndist) {
            int symbol = Decode(lencode);
            if (symbol < 0) return false;
            if (symbol < 16) {
                lengths[index++] = static_cast<short>(symbol);
                continue;
            }
            short len = 0;
            int repeat = 0;
            if (symbol == 16) {
                if (index == 0) return Fail("repeat with no previous length");
                len = lengths[index - 1];
                repeat = 3 + Bits(2);
            } else if (symbol == 17) {
                repeat = 3 + Bits(3);
            } else {
                repeat = 11 + Bits(7);
            }
            if (failed_) return false;
            if (index + repeat > nlen + ndist) return Fail("too many code lengths");
            while (repeat--) lengths[index++] = len;
        }
        if (lengths[256] == 0) return Fail("no end-of-block code");
        if (!Build(lencode, lengths, nlen) || !Build(distcode, lengths + nlen, ndist)) return Fail("bad code lengths");
        return Codes(lencode, distcode);
    }

public:
    std::size_t limit_ = 0;

private:
    std::span<const std::uint8_t> in_;
    std::vector<std::uint8_t>& out_;
    std::size_t pos_ = 0;
    int bitBuffer_ = 0;
    int bitCount_ = 0;
    bool failed_ = false;
    std::string why_;
};

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

} // namespace

std::vector<std::uint8_t> Png::Encode(const RgbaImage& image) {
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(image.width));
    PutBig32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);

    // Each row is its filter byte (0: none) and the pixels.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto* start = image.pixels.data() + static_cast<std::size_t>(y) * row;
        raw.insert(raw.end(), start, start + row);
    }

    std::vector<std::uint8_t> zlib{0x78, 0x01};
    zlib.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(len));
        zlib.push_back(static_cast<std::uint8_t>(len >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~len));
        zlib.push_back(static_cast<std::uint8_t>(~len >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    PutBig32(zlib, Adler32(raw.data(), raw.size()));
    PutChunk(out, "IDAT", zlib);
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<RgbaImage> Png::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature.data(), 8) != 0) {
        error = "not a PNG file";
        return std::nullopt;
    }
    int width = 0, height = 0, colourType = -1;
    std::vector<std::uint8_t> idat, palette, transparency;
    bool ended = false;
    for (std::size_t pos = 8; !ended;) {
        if (pos + 12 > bytes.size()) {
            error = "the file ends inside a chunk";
            return std::nullopt;
        }
        const std::uint32_t length = Big32(&bytes[pos]);
        if (length > bytes.size() - pos - 12) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::uint8_t* type = &bytes[pos + 4];
        const std::uint8_t* data = type + 4;
        if (Crc(type, length + 4) != Big32(data + length)) {
            error = "chunk \"" + std::string(reinterpret_cast<const char*>(type), 4) + "\" fails its checksum";
            return std::nullopt;
        }
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) {
                error = "bad header chunk";
                return std::nullopt;
            }
            width = static_cast<int>(std::min<std::uint32_t>(Big32(data), 0x7fffffff));
            height = static_cast<int>(std::min<std::uint32_t>(Big32(data + 4), 0x7fffffff));
            colourType = data[9];
            if (data[8] != 8 || data[12] != 0 || data[10] != 0 || data[11] != 0) {
                error = "only 8-bit non-interlaced pictures are read";
                return std::nullopt;
            }
            if (colourType != 0 && colourType != 2 && colourType != 3 && colourType != 4 && colourType != 6) {
                error = "unknown colour type " + std::to_string(colourType);
                return std::nullopt;
            }
            if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
                error = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
                return std::nullopt;
            }
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette.assign(data, data + length);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            transparency.assign(data, data + length);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            idat.insert(idat.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        pos += 12 + length;
    }
    if (colourType < 0) {
        error = "no header chunk";
        return std::nullopt;
    }
    if (idat.size() < 6 || (idat[0] & 0x0f) != 8 || ((idat[0] << 8) | idat[1]) % 31 != 0 || (idat[1] & 0x20)) {
        error = "damaged image data: bad stream header";
        return std::nullopt;
    }
    const int channels = colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 3 ? 1 : colourType == 4 ? 2 : 4;
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    const std::size_t expected = (stride + 1) * static_cast<std::size_t>(height);

    std::vector<std::uint8_t> raw;
    raw.reserve(expected);
    Inflater inflater(std::span<const std::uint8_t>(idat).subspan(2), raw);
    inflater.limit_ = expected;
    if (!inflater.Run(error)) return std::nullopt;
    if (raw.size() != expected) {
        error = "damaged image data: " + std::to_string(raw.size()) + " bytes where " + std::to_string(expected) + " belong";
        return std::nullopt;
    }

    // Undo the row filters in place.
    for (int y = 0; y < height; ++y) {
        std::uint8_t* line = &raw[static_cast<std::size_t>(y) * (stride + 1)];
        const std::uint8_t filter = line[0];
        std::uint8_t* cur = line + 1;
        const std::uint8_t* prev = y > 0 ? cur - (stride + 1) : nullptr;
        if (filter > 4) {
            error = "unknown row filter " + std::to_string(filter);
            return std::nullopt;
        }
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= static_cast<std::size_t>(channels) ? cur[i - static_cast<std::size_t>(channels)] : 0;
            const int b = prev ? prev[i] : 0;
            const int c = prev && i >= static_cast<std::size_t>(channels) ? prev[i - static_cast<std::size_t>(channels)] : 0;
            int add = 0;
            switch (filter) {
            case 1: add = a; break;
            case 2: add = b; break;
            case 3: add = (a + b) / 2; break;
            case 4: add = Paeth(a, b, c); break;
            default: break;
            }
            cur[i] = static_cast<std::uint8_t>(cur[i] + add);
        }
    }

    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = &raw[static_cast<std::size_t>(y) * (stride + 1) + 1];
        for (int x = 0; x < width; ++x, s += channels) {
            glm::u8vec4 p{0, 0, 0, 255};
            switch (colourType) {
            case 0: p = {s[0], s[0], s[0], 255}; break;
            case 2: p = {s[0], s[1], s[2], 255}; break;
            case 4: p = {s[0], s[0], s[0], s[1]}; break;
            case 6: p = {s[0], s[1], s[2], s[3]}; break;
            case 3: {
                const std::size_t i = s[0];
                if (i * 3 + 2 >= palette.size()) {
                    error = "palette index " + std::to_string(i) + " is outside the palette";
                    return std::nullopt;
                }
                p = {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2], i < transparency.size() ? transparency[i] : 255};
                break;
            }
            default: break;
            }
            image.Set(x, y, p);
        }
    }
    return image;
}

bool Png::WriteFile(const std::string& path, const RgbaImage& image, std::string& error) {
    const std::vector<std::uint8_t> bytes = Encode(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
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
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = Decode(bytes, error);
    if (!image) error = "\"" + path + "\": " + error;
    return image;
}

} // namespace engine
