// Bakes every image the game embeds from the SVG sources in assets/images/.
//
//   bake_images <source dir> <output dir>
//       [--contact-sheet sheet.png] [--test-board board.png] [--mock-frame frame.png]
//
// Each output image is one or more SVG layers rendered on top of each other,
// optionally mirrored, optionally with a player colour filled into a template,
// optionally with a fixed-seed grain so flat areas read as a surface. Output is
// byte-for-byte the same on every run.
//
// Images the game loads without alpha have their pure black pixels turned
// transparent by the loader, so the baker lifts any pure black in them to a
// near-black.

#include <cstdio>  // before jpeglib.h, which needs FILE

#include <cairo.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Rgba is written as a PNG with alpha, Rgb as a PNG without alpha, and Jpeg as a JPEG. render
// flattens both formats that lack alpha onto an opaque background.
enum class Format { Rgba, Rgb, Jpeg };

// Channels are ints so scale and mixWhite can round and clamp to 0..255 before hex formats them.
struct Rgb {
  int r, g, b;
};

// The player colours as the game fills them in, and the grey of the neutral side.
const std::map<std::string, Rgb> kColours = {
    {"green", {77, 184, 77}},   {"blue", {70, 73, 203}},  {"yellow", {231, 231, 63}},
    {"brown", {167, 138, 87}},  {"red", {222, 72, 72}},   {"orange", {255, 128, 0}},
    {"neutral", {150, 146, 134}},
};

// Only these six get the full set of colour templates. "neutral" is used for its attack bar alone.
const char* const kPlayerColours[] = {"green", "blue", "yellow", "brown", "red", "orange"};

// svg is a path relative to the source folder. The flips mirror the rendered layer about the
// image's vertical or horizontal middle.
struct Layer {
  std::string svg;
  bool flipX = false;
  bool flipY = false;
};

struct Job {
  std::string name;
  int w = 0, h = 0;
  Format format = Format::Rgba;
  std::vector<Layer> layers;
  std::string colour;  // empty: not a colour template
  double grain = 0.0;  // amplitude of the fixed-seed grain, 0..1 of full scale
  // The same seed gives the same grain pattern. Every land job uses seed 11, so the player lands
  // and land.png share one pattern.
  uint32_t seed = 0;
};

// The order here is the order in which images are rendered, written and laid out on the contact
// sheet.
std::vector<Job> buildJobs() {
  std::vector<Job> jobs;
  auto add = [&](std::string name, int w, int h, Format f, std::vector<Layer> layers,
                 double grain = 0.0, uint32_t seed = 0, std::string colour = {}) {
    // Job's members run name, w, h, format, layers, colour, grain, seed, while add takes grain and
    // seed before colour. So a coloured job must also pass grain and seed.
    jobs.push_back(Job{std::move(name), w, h, f, std::move(layers), std::move(colour), grain, seed});
  };
  auto one = [](const char* svg, bool fx = false, bool fy = false) {
    return std::vector<Layer>{Layer{svg, fx, fy}};
  };

  // Colour sets: one template per kind, the colour filled in here.
  for (const char* c : kPlayerColours) {
    std::string s = c;
    // For "green" this makes greenLand.png from colour/land.svg, with its markers replaced by
    // shades of (77, 184, 77).
    add(s + "Land.png", 16, 16, Format::Rgb, one("colour/land.svg"), 0.04, 11, s);
    add(s + "Player.png", 28, 28, Format::Rgba, one("colour/player.svg"), 0, 0, s);
    add(s + "Square.png", 115, 45, Format::Rgba, one("colour/square.svg"), 0.02, 23, s);
    add(s + "LongSquare.png", 230, 45, Format::Rgba, one("colour/long_square.svg"), 0.02, 29, s);
    add(s + "Attack.png", 136, 26, Format::Rgba, one("colour/attack.svg"), 0.02, 31, s);
  }
  // Shares the player bars' template, size and seed, and differs only in colour.
  add("neutralAttack.png", 136, 26, Format::Rgba, one("colour/attack.svg"), 0.02, 31, "neutral");

  // Resource and unit icons.
  add("coal.png", 14, 14, Format::Rgba, one("icons/coal.svg"));
  add("iron.png", 14, 14, Format::Rgba, one("icons/iron.svg"));
  add("gold.png", 14, 14, Format::Rgba, one("icons/gold.svg"));
  add("grazing.png", 14, 14, Format::Rgba, one("icons/grazing.svg"));
  add("tree.png", 14, 14, Format::Rgba, one("icons/tree.svg"));
  add("weapon.png", 16, 16, Format::Rgba, one("icons/weapon.svg"));
  add("horse.png", 16, 16, Format::Rgba, one("icons/horse.svg"));
  add("city.png", 16, 16, Format::Rgba, one("icons/city.svg"));
  add("boat.png", 16, 16, Format::Rgba, one("icons/boat.svg"));
  add("stockpile.png", 16, 16, Format::Rgba, one("icons/stockpile.svg"));
  add("coalDbld.png", 16, 16, Format::Rgba, one("icons/coal_doubled.svg"));
  add("ironDbld.png", 16, 16, Format::Rgba, one("icons/iron_doubled.svg"));
  add("goldDbld.png", 16, 16, Format::Rgba, one("icons/gold_doubled.svg"));
  add("treeDbld.png", 16, 16, Format::Rgba, one("icons/tree_doubled.svg"));
  add("ironLarge.png", 50, 50, Format::Rgba, one("icons/iron_large.svg"));
  add("coalLarge.png", 50, 50, Format::Rgba, one("icons/coal_large.svg"));
  add("treeLarge.png", 50, 50, Format::Rgba, one("icons/tree_large.svg"));
  add("goldLarge.png", 50, 50, Format::Rgba, one("icons/gold_large.svg"));
  add("horseLarge.png", 50, 50, Format::Rgba, one("icons/horse_large.svg"));

  // Map tiles and edges. Every shore and border piece is drawn once, for the
  // bottom or bottom-right case, and mirrored into the others.
  add("water.png", 16, 16, Format::Rgb, one("board/water.svg"), 0.025, 41);
  // "unowned" is not in kColours. fillColour gives it its own base colour.
  add("land.png", 16, 16, Format::Rgb, one("colour/land.svg"), 0.04, 11, "unowned");
  add("highlight.png", 32, 16, Format::Rgba, one("board/highlight.svg"));
  // Layers are composited in list order, so the boat icon is drawn over the glow.
  add("boatHighlight.png", 16, 16, Format::Rgba,
      {Layer{"board/boat_glow.svg"}, Layer{"icons/boat.svg"}});
  add("btmB.png", 16, 16, Format::Rgba, one("board/border_side.svg"));
  // Each edge piece after the first of its kind is that piece mirrored. Here the bottom border is
  // flipped vertically to make the top one.
  add("topB.png", 16, 16, Format::Rgba, one("board/border_side.svg", false, true));
  add("rightB.png", 16, 16, Format::Rgba, one("board/border_side_v.svg"));
  add("leftB.png", 16, 16, Format::Rgba, one("board/border_side_v.svg", true, false));
  add("btmRight.png", 16, 16, Format::Rgba, one("board/border_corner.svg"));
  add("btmLeft.png", 16, 16, Format::Rgba, one("board/border_corner.svg", true, false));
  add("topRight.png", 16, 16, Format::Rgba, one("board/border_corner.svg", false, true));
  add("topLeft.png", 16, 16, Format::Rgba, one("board/border_corner.svg", true, true));
  add("waterEdgeB.png", 16, 16, Format::Rgba, one("board/shore_side.svg"));
  add("waterEdgeT.png", 16, 16, Format::Rgba, one("board/shore_side.svg", false, true));
  add("waterEdgeR.png", 16, 16, Format::Rgba, one("board/shore_side_v.svg"));
  add("waterEdgeL.png", 16, 16, Format::Rgba, one("board/shore_side_v.svg", true, false));
  // Outer shore pieces are 17 px and inner corners 18 px, one or two pixels more than a tile.
  // drawBoard shifts the mirrored ones by that overhang.
  add("waterEdgeBR.png", 17, 17, Format::Rgba, one("board/shore_outer.svg"));
  add("waterEdgeBL.png", 17, 17, Format::Rgba, one("board/shore_outer.svg", true, false));
  add("waterEdgeTR.png", 17, 17, Format::Rgba, one("board/shore_outer.svg", false, true));
  add("waterEdgeTL.png", 17, 17, Format::Rgba, one("board/shore_outer.svg", true, true));
  add("wCornerBR.png", 18, 18, Format::Rgba, one("board/shore_inner.svg"));
  add("wCornerBL.png", 18, 18, Format::Rgba, one("board/shore_inner.svg", true, false));
  add("wCornerTR.png", 18, 18, Format::Rgba, one("board/shore_inner.svg", false, true));
  add("wCornerTL.png", 18, 18, Format::Rgba, one("board/shore_inner.svg", true, true));

  // Screens and panels.
  add("hud.png", 800, 600, Format::Rgba, one("screens/hud.svg"), 0.03, 53);
  add("info-box.png", 410, 85, Format::Rgba, one("screens/info_box.svg"), 0.02, 59);
  add("outline.png", 640, 120, Format::Rgba, one("screens/outline.svg"), 0.025, 61);
  add("darkLine.png", 160, 3, Format::Rgba, one("screens/dark_line.svg"));
  add("cursorHand.png", 19, 22, Format::Rgba, one("screens/cursor_hand.svg"));
  add("playerHighlight.png", 28, 28, Format::Rgba, one("screens/player_highlight.svg"));
  // The splash and the cover share the scene layer and seed 67, so the scene carries the same
  // grain under both titles.
  add("splash800x600.png", 800, 600, Format::Rgb,
      {Layer{"screens/realm_scene.svg"}, Layer{"screens/splash_title.svg"}}, 0.02, 67);
  add("gameSelect.png", 800, 600, Format::Rgb, one("screens/game_select.svg"), 0.03, 71);
  add("numberHighlight.png", 30, 45, Format::Rgba, one("screens/number_highlight.svg"));
  add("yesNoHighlight.png", 51, 45, Format::Rgba, one("screens/yes_no_highlight.svg"));
  add("lvlHighlight.png", 70, 45, Format::Rgba, one("screens/level_highlight.svg"));
  add("aboutBackground.png", 481, 510, Format::Rgba, one("screens/about_page.svg"));
  add("mapSelection.jpg", 800, 600, Format::Jpeg, one("screens/map_selection.svg"), 0.03, 79);

  // Main menu.
  add("vlxCover.png", 800, 600, Format::Rgba,
      {Layer{"screens/realm_scene.svg"}, Layer{"menu/cover_title.svg"}}, 0.02, 67);
  add("startGameText.png", 448, 40, Format::Rgba, one("menu/start_game.svg"));
  add("loadGameText.png", 448, 40, Format::Rgba, one("menu/load_game.svg"));
  add("aboutText.png", 448, 40, Format::Rgba, one("menu/about.svg"));
  add("quitText.png", 448, 40, Format::Rgba, one("menu/quit.svg"));
  add("remake.png", 250, 175, Format::Rgba, one("menu/stamp.svg"));
  return jobs;
}

// ---------------------------------------------------------------- colours

Rgb scale(Rgb c, double f) {
  // Multiplies each channel and rounds. For example, scale({77, 184, 77}, 0.68) gives (52, 125,
  // 52).
  auto s = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return {s(c.r), s(c.g), s(c.b)};
}

Rgb mixWhite(Rgb c, double t) {
  // Moves each channel toward 255 by the fraction t. For example, 77 with t = 0.38 becomes
  // lround(77 + 178 * 0.38) = 145.
  auto m = [t](int v) { return std::clamp(static_cast<int>(std::lround(v + (255 - v) * t)), 0, 255); };
  return {m(c.r), m(c.g), m(c.b)};
}

std::string hex(Rgb c) {
  // Eight bytes hold '#', six hex digits and the terminator, which holds because every channel
  // arrives clamped to 0..255.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// Templates use five marker colours; each becomes a shade of the player colour.
std::string fillColour(std::string text, const std::string& colour) {
  Rgb base{};
  // kColours.at throws for any other unknown name, and main reports that as a failure.
  if (colour == "unowned") {
    base = {188, 178, 140};
  } else {
    base = kColours.at(colour);
  }
  // The first marker takes the base colour itself. The others take darker (scale) or lighter
  // (mixWhite) shades of it.
  const std::pair<const char*, Rgb> marks[] = {
      {"#ff00f0", base},
      {"#ff00f1", scale(base, 0.68)},
      {"#ff00f2", mixWhite(base, 0.38)},
      {"#ff00f3", scale(base, 0.42)},
      {"#ff00f4", mixWhite(base, 0.70)},
  };
  for (const auto& [mark, rgb] : marks) {
    const std::string to = hex(rgb);
    // The search resumes after the inserted text, so a replacement is never searched again.
    // Matching is exact, so a marker written in another letter case is left alone.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + to.size()))
      text.replace(at, std::strlen(mark), to);
  }
  return text;
}

// ---------------------------------------------------------------- rendering

struct Image {
  std::string name;
  int w = 0, h = 0;
  Format format = Format::Rgba;
  std::vector<uint8_t> rgba;  // straight (not premultiplied) alpha
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing source file stops the whole bake through main's catch.
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Parses the text again for every layer, because fillColour may have changed it per job.
void renderLayer(cairo_t* cr, const std::string& svgText, const Layer& layer, int w, int h) {
  GError* err = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &err);
  if (!handle) {
    std::string msg = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    throw std::runtime_error(layer.svg + ": " + msg);
  }
  // librsvg refuses mirrored transforms, so a mirrored layer is rendered
  // upright first and mirrored while it is composited.
  cairo_surface_t* upright = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* ucr = cairo_create(upright);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  // The viewport is the whole image, so the SVG document is fitted to w by h.
  const bool ok = rsvg_handle_render_document(handle, ucr, &viewport, &err);
  cairo_destroy(ucr);
  if (!ok) {
    std::string msg = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    g_object_unref(handle);
    cairo_surface_destroy(upright);
    throw std::runtime_error(layer.svg + ": " + msg);
  }
  // Translating and then scaling by -1 maps x to w - x, and y to h - y for flipY. With both flips
  // set, the point (x, y) lands at (w - x, h - y).
  cairo_save(cr);
  if (layer.flipX) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  if (layer.flipY) {
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
  }
  cairo_set_source_surface(cr, upright, 0, 0);
  // The mirror moves whole pixels, so nearest filtering copies them one to one without blending.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(upright);
  g_object_unref(handle);
}

// A small integer hash: the same grain on every machine and every run.
double grainAt(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps modulo 2^32 the same way everywhere, which makes the value depend
  // only on x, y and seed.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Maps the low 16 bits, 0..65535, onto -1..1. For example, 0 gives -1 and 65535 gives 1.
  return (h & 0xffff) / 32767.5 - 1.0;
}

Image render(const Job& job, const std::string& srcDir) {
  // Every layer is composited onto one surface that starts fully transparent.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.w, job.h);
  cairo_t* cr = cairo_create(surface);
  for (const Layer& layer : job.layers) {
    std::string text = readFile(srcDir + "/" + layer.svg);
    if (!job.colour.empty()) text = fillColour(text, job.colour);
    renderLayer(cr, text, layer, job.w, job.h);
  }
  cairo_destroy(cr);
  // Flushes pending drawing before the pixel bytes are read directly.
  cairo_surface_flush(surface);

  Image img{job.name, job.w, job.h, job.format, std::vector<uint8_t>(size_t(job.w) * job.h * 4)};
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < job.h; ++y) {
    for (int x = 0; x < job.w; ++x) {
      uint32_t px;
      // Reads one native 32-bit word per pixel. Cairo's ARGB32 keeps alpha in the top byte and
      // colour premultiplied by it.
      std::memcpy(&px, data + y * stride + x * 4, 4);
      int a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
      // Undoes the premultiplication with rounding. For example, a = 128 and r = 64 give (16320 +
      // 64) / 128 = 128. Opaque pixels need no change, and transparent ones stay at zero.
      if (a > 0 && a < 255) {
        r = std::min(255, (r * 255 + a / 2) / a);
        g = std::min(255, (g * 255 + a / 2) / a);
        b = std::min(255, (b * 255 + a / 2) / a);
      }
      // Grain touches painted pixels only, so transparent areas stay clear. The same offset goes
      // to all three channels, which shifts brightness and not hue. With grain 0.04 the offset d
      // lies in -10..10.
      if (job.grain > 0 && a > 0) {
        int d = static_cast<int>(std::lround(grainAt(x, y, job.seed) * job.grain * 255));
        r = std::clamp(r + d, 0, 255);
        g = std::clamp(g + d, 0, 255);
        b = std::clamp(b + d, 0, 255);
      }
      if (job.format != Format::Rgba) {
        // Flatten onto the darkest colour the loader still keeps opaque.
        r = (r * a + 8 * (255 - a)) / 255;
        g = (g * a + 8 * (255 - a)) / 255;
        b = (b * a + 10 * (255 - a)) / 255;
        a = 255;
        // Any remaining pure black is lifted to (4, 4, 4), because the loader turns pure black
        // transparent in images without alpha.
        if (r == 0 && g == 0 && b == 0) r = g = b = 4;
      }
      // The output is tightly packed RGBA, four bytes per pixel, with no stride padding.
      uint8_t* o = &img.rgba[(size_t(y) * job.w + x) * 4];
      o[0] = r, o[1] = g, o[2] = b, o[3] = a;
    }
  }
  cairo_surface_destroy(surface);
  return img;
}

// ---------------------------------------------------------------- writers

void writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, bool alpha) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on an error. The write structures and file are released, and the error
  // becomes an exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("libpng failed on " + path);
  }
  png_init_io(png, f);
  // The compression level changes only the file size, never the decoded pixels.
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, w, h, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Four bytes per pixel is enough for either row format.
  std::vector<uint8_t> row(size_t(w) * 4);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = &rgba[size_t(y) * w * 4];
    if (alpha) {
      std::memcpy(row.data(), src, size_t(w) * 4);
    } else {
      // Without alpha, only the first three bytes of each pixel are copied, which drops alpha.
      for (int x = 0; x < w; ++x) std::memcpy(&row[size_t(x) * 3], src + x * 4, 3);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// Writes at quality 90 and drops alpha. Jpeg jobs were already flattened to opaque in render.
void writeJpeg(const std::string& path, const Image& img) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = img.w;
  cinfo.image_height = img.h;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(size_t(img.w) * 3);
  // Each jpeg_write_scanlines call advances next_scanline, which also selects the source row.
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = &img.rgba[size_t(cinfo.next_scanline) * img.w * 4];
    for (int x = 0; x < img.w; ++x) std::memcpy(&row[size_t(x) * 3], src + x * 4, 3);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(f);
}

// img.name carries its own extension, so the path is just the folder plus the name.
void write(const std::string& dir, const Image& img) {
  const std::string path = dir + "/" + img.name;
  if (img.format == Format::Jpeg)
    writeJpeg(path, img);
  else
    writePng(path, img.w, img.h, img.rgba, img.format == Format::Rgba);
}

// ---------------------------------------------------------------- review aids

// A cairo surface holding an image, as the game would draw it: without alpha,
// pure black is a hole.
cairo_surface_t* toSurface(const Image& img) {
  // Rebuilds a premultiplied cairo surface. In images without alpha, pure black becomes
  // transparent, as it does when the game loads them.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const uint8_t* p = &img.rgba[(size_t(y) * img.w + x) * 4];
      uint32_t a = p[3];
      if (img.format != Format::Rgba && p[0] == 0 && p[1] == 0 && p[2] == 0) a = 0;
      // Premultiplies by truncation, the reverse of render's rounded division.
      uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
      uint32_t px = (a << 24) | (r << 16) | (g << 8) | b;
      std::memcpy(data + y * stride + x * 4, &px, 4);
    }
  cairo_surface_mark_dirty(s);
  return s;
}

// Owns one surface per image name and destroys them all with itself. operator[] throws on an
// unknown name, so a misspelt name in a review aid stops the run.
struct Library {
  std::map<std::string, cairo_surface_t*> surfaces;
  ~Library() {
    for (auto& [n, s] : surfaces) cairo_surface_destroy(s);
  }
  cairo_surface_t* operator[](const std::string& n) const {
    auto it = surfaces.find(n);
    if (it == surfaces.end()) throw std::runtime_error("no image " + n);
    return it->second;
  }
};

// With frame >= 0, the image is read as a horizontal strip of fw-wide frames. It is clipped to one
// frame, and the source is shifted left by frame * fw. For example, frame 0 of the 32x16
// highlight.png shows its left half.
void blit(cairo_t* cr, cairo_surface_t* s, double x, double y, int frame = -1, int fw = 0, int fh = 0) {
  cairo_save(cr);
  if (frame >= 0) {
    cairo_rectangle(cr, x, y, fw, fh);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, x - frame * fw, y);
  } else {
    cairo_set_source_surface(cr, s, x, y);
  }
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

void writeSurface(cairo_surface_t* s, const std::string& path) {
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

// Nearest filtering turns each pixel into a k-by-k block. The caller destroys the returned
// surface.
cairo_surface_t* upscale(cairo_surface_t* s, int k) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * k, h * k);
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

// Works in two passes. The first lays out cells using a scratch text context, and the second draws
// onto a sheet whose height the layout has fixed.
void contactSheet(const std::vector<Image>& images, const Library& lib, const std::string& path) {
  // Small images at 1x and 4x; the big screens at half size, so the sheet stays viewable.
  const int sheetW = 1800;
  struct Cell {
    const Image* img;
    double x, y;
  };
  std::vector<Cell> cells;
  double x = 10, y = 10, rowH = 0;
  auto cellSize = [](const Image& im) {
    // Images at least 400 wide are drawn at half size. Those up to 140 wide appear at 1x and at 4x
    // side by side, and the rest appear once. For example, a 16x16 icon takes 16 + 8 + 64 + 10 =
    // 98 by 64 + 24 = 88.
    if (im.w >= 400) return std::pair<double, double>(im.w / 2.0 + 10, im.h / 2.0 + 24);
    int k = im.w <= 140 ? 4 : 1;
    return std::pair<double, double>(im.w + 8 + (k > 1 ? im.w * k : 0) + 10,
                                     std::max(im.h * (k > 1 ? k : 1), im.h) + 24.0);
  };
  // A 1x1 surface used only to measure label widths before the sheet size is known.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* pcr = cairo_create(probe);
  cairo_select_font_face(pcr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pcr, 11);
  for (const Image& im : images) {
    auto [cw, ch] = cellSize(im);
    cairo_text_extents_t ext;
    // Measures with a placeholder size and the longest suffix, so the cell is never narrower than
    // any label form.
    cairo_text_extents(pcr, (im.name + " 000x000 (no alpha)").c_str(), &ext);
    cw = std::max(cw, ext.x_advance + 4);
    // A cell that would pass the sheet width starts a new row. rowH tracks the tallest cell in the
    // current row.
    if (x + cw > sheetW) {
      x = 10;
      y += rowH + 8;
      rowH = 0;
    }
    cells.push_back({&im, x, y});
    x += cw + 8;
    rowH = std::max(rowH, ch);
  }
  cairo_destroy(pcr);
  cairo_surface_destroy(probe);
  // The last row's height closes off the sheet.
  const int sheetH = static_cast<int>(y + rowH + 10);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
  cairo_t* cr = cairo_create(sheet);
  // A checker background shows what is transparent.
  for (int cy = 0; cy < sheetH; cy += 8)
    for (int cx = 0; cx < sheetW; cx += 8) {
      // Alternates two greys in 8-pixel squares, with a slight blue lift on the lighter channel.
      double v = ((cx / 8 + cy / 8) & 1) ? 0.42 : 0.36;
      cairo_set_source_rgb(cr, v, v, v + 0.02);
      cairo_rectangle(cr, cx, cy, 8, 8);
      cairo_fill(cr);
    }
  cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (const Cell& c : cells) {
    const Image& im = *c.img;
    // These surfaces come from toSurface, so images without alpha show pure black as holes, as the
    // game would.
    cairo_surface_t* s = lib[im.name];
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, c.x, c.y + 11);
    char label[128];
    std::snprintf(label, sizeof label, "%s %dx%d%s", im.name.c_str(), im.w, im.h,
                  im.format == Format::Rgba ? "" : " (no alpha)");
    cairo_show_text(cr, label);
    const double top = c.y + 16;
    if (im.w >= 400) {
      cairo_save(cr);
      cairo_translate(cr, c.x, top);
      cairo_scale(cr, 0.5, 0.5);
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      continue;
    }
    blit(cr, s, c.x, top);
    // The 4x copy sits 8 px to the right of the 1x one, matching the width cellSize reserved.
    if (im.w <= 140) {
      cairo_surface_t* big = upscale(s, 4);
      blit(cr, big, c.x + im.w + 8, top);
      cairo_surface_destroy(big);
    }
  }
  cairo_destroy(cr);
  writeSurface(sheet, path);
  cairo_surface_destroy(sheet);
}

// A sample board drawn with the same layer rules the game uses, to check
// seams between tiles, borders, shores and corners.
const char* const kSampleMap[] = {
    "000000000000000000000000",
    "001110000000222200000000",
    "011111000002222220003300",
    "011144400022222222033330",
    "001144444002255522033300",
    "000044444400055500000000",
    "000004440000055550006000",
    "000000000000005500066600",
    "000777700000000000666600",
    "007777770088880000066000",
    "000777770888888000000000",
    "000007700088888800000000",
    "000000000000000000000000",
};

// Draws in passes: tiles and city, borders, shores, items, highlight. Later passes draw over
// earlier ones. '0' is water, and a character missing from owners is unowned land.
void drawBoard(cairo_t* cr, const Library& lib, const std::vector<std::string>& map,
               const std::map<char, std::string>& owners, char cityOf, char highlightOf) {
  // cols is taken from the first row, and every other row is indexed by it.
  const int rows = static_cast<int>(map.size()), cols = static_cast<int>(map[0].size());
  auto at = [&](int x, int y) { return map[y][x]; };
  // Tiles and cities.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      char c = at(x, y);
      std::string pic = "water.png";
      if (c != '0') {
        auto it = owners.find(c);
        pic = it == owners.end() ? "land.png" : it->second + "Land.png";
      }
      blit(cr, lib[pic], x * 16, y * 16);
      if (c != '0' && c == cityOf) blit(cr, lib["city.png"], x * 16, y * 16);
    }
  // Borders.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      char c = at(x, y);
      if (c == '0') continue;
      // A side gets a border wherever the neighbour differs, whether water or another territory.
      // The map edges get none.
      bool below = y < rows - 1 && at(x, y + 1) != c, above = y > 0 && at(x, y - 1) != c;
      bool left = x > 0 && at(x - 1, y) != c, right = x < cols - 1 && at(x + 1, y) != c;
      double px = x * 16, py = y * 16;
      if (below) blit(cr, lib["btmB.png"], px, py);
      if (above) blit(cr, lib["topB.png"], px, py);
      if (left) blit(cr, lib["leftB.png"], px, py);
      if (right) blit(cr, lib["rightB.png"], px, py);
      // Corner pieces are added on top wherever two bordered sides meet.
      if (left && above) blit(cr, lib["topLeft.png"], px, py);
      if (right && above) blit(cr, lib["topRight.png"], px, py);
      if (left && below) blit(cr, lib["btmLeft.png"], px, py);
      if (right && below) blit(cr, lib["btmRight.png"], px, py);
    }
  // Shores.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      if (at(x, y) != '0') continue;
      // Cells off the map count as water.
      auto land = [&](int nx, int ny) {
        return nx >= 0 && ny >= 0 && nx < cols && ny < rows && at(nx, ny) != '0';
      };
      double px = x * 16, py = y * 16;
      if (land(x, y + 1)) blit(cr, lib["waterEdgeB.png"], px, py);
      if (land(x, y - 1)) blit(cr, lib["waterEdgeT.png"], px, py);
      if (land(x - 1, y)) blit(cr, lib["waterEdgeL.png"], px, py);
      if (land(x + 1, y)) blit(cr, lib["waterEdgeR.png"], px, py);
      // For each diagonal, if both straight neighbours are land, the outer piece is drawn. If only
      // the diagonal cell is land, the inner corner is drawn. The offsets move the mirrored pieces
      // by their one- or two-pixel overhang, so it falls left or up instead of right or down.
      struct Corner {
        int dx, dy;
        const char *outer, *inner;
        double ox, oy, ix, iy;
        bool ok;
      } corners[] = {
          {1, 1, "waterEdgeBR.png", "wCornerBR.png", 0, 0, 0, 0, x < cols - 1 && y < rows - 1},
          {-1, 1, "waterEdgeBL.png", "wCornerBL.png", -1, 0, -2, 0, x > 0 && y < rows - 1},
          {-1, -1, "waterEdgeTL.png", "wCornerTL.png", -1, -1, -2, -2, x > 0 && y > 0},
          {1, -1, "waterEdgeTR.png", "wCornerTR.png", 0, -1, 0, -2, x < cols - 1 && y > 0},
      };
      // ok skips a diagonal that would leave the map.
      for (const Corner& k : corners) {
        if (!k.ok) continue;
        bool side = land(x + k.dx, y), vert = land(x, y + k.dy);
        if (side && vert)
          blit(cr, lib[k.outer], px + k.ox, py + k.oy);
        else if (land(x + k.dx, y + k.dy) && !side && !vert)
          blit(cr, lib[k.inner], px + k.ix, py + k.iy);
      }
    }
  // Items: one of each kind somewhere, a doubled resource, boats.
  struct Item {
    const char* pic;
    int x, y;
    bool resource;
  } items[] = {
      {"coal.png", 3, 2, true},      {"ironDbld.png", 13, 3, true}, {"gold.png", 6, 4, true},
      {"grazing.png", 21, 3, true},  {"tree.png", 4, 9, true},      {"horse.png", 5, 3, false},
      {"weapon.png", 8, 5, false},   {"stockpile.png", 11, 10, false}, {"treeDbld.png", 13, 5, true},
      {"goldDbld.png", 19, 7, true}, {"coalDbld.png", 12, 9, true},
  };
  for (const Item& it : items)
    blit(cr, lib[it.pic], it.x * 16 + (it.resource ? 1 : 0), it.y * 16 + (it.resource ? 1 : 0));
  blit(cr, lib["boat.png"], 8 * 16, 7 * 16);
  blit(cr, lib["boatHighlight.png"], 17 * 16, 8 * 16);
  // Highlight checkerboard.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x)
      if (at(x, y) == highlightOf && ((x + y) & 1) == 0) blit(cr, lib["highlight.png"], x * 16, y * 16, 0, 16, 16);
}

void testBoard(const Library& lib, const std::string& path) {
  std::vector<std::string> map(std::begin(kSampleMap), std::end(kSampleMap));
  // The 24-by-13 tile sample is 384 by 208 pixels, and 1536 by 832 after the 4x upscale.
  const int w = static_cast<int>(map[0].size()) * 16, h = static_cast<int>(map.size()) * 16;
  cairo_surface_t* board = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(board);
  std::map<char, std::string> owners = {{'1', "green"}, {'2', "blue"}, {'4', "red"}, {'5', "orange"},
                                        {'6', "yellow"}, {'8', "brown"}};
  // Territory '5' holds the city. The highlighted '3' has no owner, so it draws as unowned land.
  drawBoard(cr, lib, map, owners, '5', '3');
  cairo_destroy(cr);
  cairo_surface_t* big = upscale(board, 4);
  writeSurface(big, path);
  cairo_surface_destroy(big);
  cairo_surface_destroy(board);
}

// One game frame put together from the baked pieces, texts in a stand-in font.
void mockFrame(const Library& lib, const std::string& path) {
  std::vector<std::string> map(30, std::string(40, '0'));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      double d1 = std::hypot((x - 12) / 9.0, (y - 12) / 8.0), d2 = std::hypot((x - 29) / 8.0, (y - 17) / 9.0);
      // Fills two overlapping ellipses with territory letters in blocks. The second ellipse
      // overwrites the first where they meet. For example, (12, 12) gets 'a' + 2 + 0 = 'c'.
      if (d1 < 1.0) map[y][x] = static_cast<char>('a' + (x / 6) % 4 + 4 * ((y / 6) % 2));
      if (d2 < 1.0) map[y][x] = static_cast<char>('k' + (x / 5) % 3 + 3 * ((y / 7) % 3));
    }
  std::map<char, std::string> owners = {{'a', "green"}, {'b', "blue"}, {'c', "red"}, {'f', "orange"},
                                        {'k', "yellow"}, {'m', "brown"}, {'o', "green"}, {'q', "blue"}};
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
  cairo_t* cr = cairo_create(frame);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  drawBoard(cr, lib, map, owners, 'b', 'n');
  blit(cr, lib["hud.png"], 0, 0);
  const char* markers[] = {"greenPlayer.png", "bluePlayer.png", "redPlayer.png", "orangePlayer.png"};
  // Player markers are stacked 29 px apart from y = 483. The highlight marks the second one.
  for (int s = 1; s <= 4; ++s) blit(cr, lib[markers[s - 1]], 8, 500 + 29 * s - 46);
  blit(cr, lib["playerHighlight.png"], 8, 500 + 29 * 2 - 46);
  // Draws the text in black, offset one pixel in each of four directions, then in colour on top,
  // which outlines it. y is the top, and the baseline sits at y + 0.8 * size.
  auto text = [&](const char* t, double x, double y, double r = 1, double g = 1, double b = 1, double size = 18) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size * 0.8);
    const double dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int i = 0; i < 4; ++i) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_move_to(cr, x + dx[i], y + dy[i] + size * 0.8);
      cairo_show_text(cr, t);
    }
    cairo_set_source_rgb(cr, r, g, b);
    cairo_move_to(cr, x, y + size * 0.8);
    cairo_show_text(cr, t);
  };
  text("Velmaran", 650, 5);
  text("Year: 3", 650, 35);
  text("Phase: Conquest", 650, 70);
  blit(cr, lib["darkLine.png"], 641, 104);
  text("Save", 650, 110);
  text("Quit", 760, 110);
  blit(cr, lib["darkLine.png"], 641, 139);
  text("Territories", 650, 150);
  for (int r = 0; r < 4; ++r) {
    blit(cr, lib[markers[r]], 650 + 35 * r, 175);
    text(std::to_string(9 - r).c_str(), 658 + 35 * r, 205);
    blit(cr, lib[markers[3 - r]], 650 + 35 * r, 275);
    text(std::to_string(3 - r / 2).c_str(), 658 + 35 * r, 305);
  }
  text("Cities (To win = 6)", 650, 240);
  blit(cr, lib["darkLine.png"], 641, 335);
  text("Info / Key:", 670, 345);
  const char* labels[] = {"Iron", "Coal", "Trees", "Gold", "Horse", "Grazing", "Weapon", "Boat", "City", "Stockpile"};
  const char* icons[] = {"iron.png", "coal.png", "tree.png", "gold.png", "horse.png",
                         "grazing.png", "weapon.png", "boat.png", "city.png", "stockpile.png"};
  for (int i = 0; i < 10; ++i) {
    int lx = i % 2 ? 730 : 650, ly = 370 + 40 * (i / 2);
    text(labels[i], lx, ly);
    blit(cr, lib[icons[i]], lx, ly + 22);
    if (i < 9) text(": 4", lx + 20, ly + 17, 70 / 255.0, 73 / 255.0, 203 / 255.0);
  }
  // The Production panel, tinted in the player's colour the way the game does it.
  {
    cairo_surface_t* panel = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 120);
    cairo_t* pc = cairo_create(panel);
    blit(pc, lib["outline.png"], 0, 0);
    const char* large[] = {"ironLarge.png", "coalLarge.png", "treeLarge.png", "goldLarge.png", "horseLarge.png"};
    const int lx[] = {105, 205, 305, 405, 505};
    for (int i = 0; i < 5; ++i) blit(pc, lib[large[i]], lx[i], 40);
    cairo_destroy(pc);
    // Modulate by the colour: the game draws the image with a colour, which multiplies.
    cairo_surface_flush(panel);
    // The bytes are taken as blue, green, red, which is cairo's ARGB32 layout on a little-endian
    // machine. Alpha in p[3] is left alone, and shrinking premultiplied channels keeps them no
    // greater than alpha.
    uint8_t* d = cairo_image_surface_get_data(panel);
    const int st = cairo_image_surface_get_stride(panel);
    const int cr_ = 70, cg = 73, cb = 203;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 640; ++x) {
        uint8_t* p = d + y * st + x * 4;
        p[0] = p[0] * cb / 255;
        p[1] = p[1] * cg / 255;
        p[2] = p[2] * cr_ / 255;
      }
    cairo_surface_mark_dirty(panel);
    blit(cr, panel, 0, 480);
    cairo_surface_destroy(panel);
    const int cx[] = {85, 185, 285, 385, 483};
    for (int i = 0; i < 5; ++i) text("3", cx[i], 520, 70 / 255.0, 73 / 255.0, 203 / 255.0, 32);
    text("Production", 282, 485, 70 / 255.0, 73 / 255.0, 203 / 255.0);
  }
  cairo_save(cr);
  // The box is drawn into a group and painted at 95% opacity, so the board shows faintly through
  // it.
  cairo_push_group(cr);
  blit(cr, lib["info-box.png"], 150, 213);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.95);
  cairo_restore(cr);
  // 3.5 px times the character count (23 here, 17 below) is taken off x = 350 to centre each line
  // roughly.
  text("Blue produced 3 horses.", 350 - 3.5 * 23, 238);
  text("Click to continue", 350 - 3.5 * 17, 257);
  blit(cr, lib["cursorHand.png"], 420, 150);
  cairo_destroy(cr);
  writeSurface(frame, path);
  cairo_surface_destroy(frame);
}

}  // namespace

int main(int argc, char** argv) {
  // Exits with 2 on a usage error, 1 on a failed bake and 0 on success.
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: %s <source dir> <output dir> [--contact-sheet f.png] [--test-board f.png] "
                 "[--mock-frame f.png]\n",
                 argv[0]);
    return 2;
  }
  const std::string srcDir = argv[1], outDir = argv[2];
  std::string sheetPath, boardPath, framePath;
  // Options are read in pairs, so a final option without a value is ignored.
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string opt = argv[i];
    if (opt == "--contact-sheet")
      sheetPath = argv[i + 1];
    else if (opt == "--test-board")
      boardPath = argv[i + 1];
    else if (opt == "--mock-frame")
      framePath = argv[i + 1];
    else {
      std::fprintf(stderr, "unknown option %s\n", opt.c_str());
      return 2;
    }
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Image> images;
    // Each image is written as soon as it is rendered. A failure stops the run, and the images
    // before it stay written.
    for (const Job& job : buildJobs()) {
      images.push_back(render(job, srcDir));
      write(outDir, images.back());
    }
    // The surfaces are built only when at least one review aid is asked for.
    if (!sheetPath.empty() || !boardPath.empty() || !framePath.empty()) {
      Library lib;
      for (const Image& im : images) lib.surfaces[im.name] = toSurface(im);
      if (!sheetPath.empty()) contactSheet(images, lib, sheetPath);
      if (!boardPath.empty()) testBoard(lib, boardPath);
      if (!framePath.empty()) mockFrame(lib, framePath);
    }
    // The time covers baking and any review aids.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("baked %zu images in %lld ms\n", images.size(), static_cast<long long>(ms));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake_images: %s\n", e.what());
    return 1;
  }
  return 0;
}
