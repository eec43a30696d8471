#pragma once
// Picture bytes as other programs hand them over, for the tests of refused
// pictures: a PNG head announcing any size, and offering bytes on the
// clipboard as another program does.
#include <cstdint>
#include <string>
#include <vector>

namespace plat::testing {

// A well-formed PNG (signature, header, an empty pixel chunk, end; every
// checksum right) whose header announces width x height pixels.
std::vector<uint8_t> pngHeadOfSize(uint32_t width, uint32_t height);

// The PNG with a text chunk put before its end chunk: a picture as another
// program writes it, whose bytes an encoding here would not give again.
std::vector<uint8_t> withTextChunk(const std::vector<uint8_t>& png, const std::string& text);

// A JPEG file's bytes, of one colour (red, green, blue) and that size, which
// may be past Picture's limits (a phone's panorama): none when it cannot be made.
std::vector<uint8_t> jpegOfSize(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b);

// The system clipboard then holds these bytes under that MIME type
// ("image/png"), as when another program copied a picture file.
void offerOnClipboard(const std::string& mimeType, const std::vector<uint8_t>& bytes);

}  // namespace plat::testing
