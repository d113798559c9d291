#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/platform.h"

namespace tavi::platform {
namespace {

// Mixes eight bytes at a time: fast enough to hash every file an installation places, and a
// changed byte anywhere changes the result. Not a defence against a deliberate forgery, which
// an uninstall need not fear: whoever can forge a file can delete it.
class ContentHash {
 public:
  void add(const char* bytes, std::size_t count) {
    length_ += count;
    for (; count > 0; ++bytes, --count) {
      pending_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(*bytes)) << (8 * filled_);
      if (++filled_ == 8) mix();
    }
  }
  void addWords(const char* bytes, std::size_t words) {
    length_ += 8 * words;
    for (std::size_t i = 0; i < words; ++i) {
      std::uint64_t word = 0;
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes + 8 * i, 8);
      } else {
        for (int b = 7; b >= 0; --b)
          word = word << 8 | static_cast<unsigned char>(bytes[8 * i + static_cast<std::size_t>(b)]);
      }
      pending_ = word;
      mix();
    }
  }
  bool aligned() const { return filled_ == 0; }
  std::uint64_t result() {
    if (filled_ > 0) mix();
    // The length too: else trailing zero bytes would vanish in the last word.
    pending_ = length_;
    mix();
    std::uint64_t h = state_;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
  }

 private:
  void mix() {
    state_ = std::rotl(state_ ^ pending_, 27) * 0x9e3779b97f4a7c15ULL + 0x632be59bd9b4e019ULL;
    pending_ = 0;
    filled_ = 0;
  }

  std::uint64_t state_ = 0xcbf29ce484222325ULL;
  std::uint64_t pending_ = 0;
  unsigned filled_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace

std::optional<FileFingerprint> Platform::fingerprint(std::string_view path) const {
  if (!fileExists(path)) return std::nullopt;
  std::ifstream in(nativePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  constexpr std::size_t kPiece = 1 << 20;
  std::vector<char> buffer(kPiece);
  FileFingerprint print;
  ContentHash hash;
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(kPiece));
    const auto count = static_cast<std::size_t>(in.gcount());
    if (count == 0) break;
    print.size += count;
    if (hash.aligned()) {
      hash.addWords(buffer.data(), count / 8);
      hash.add(buffer.data() + count / 8 * 8, count % 8);
    } else {
      hash.add(buffer.data(), count);
    }
  }
  if (in.bad()) return std::nullopt;
  print.hash = hash.result();
  return print;
}

}  // namespace tavi::platform
