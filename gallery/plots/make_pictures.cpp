// A build-time tool: make_pictures REGULAR ITALIC BOLD OUTPUT paints the gallery's pictures with
// those three fonts, and writes them as the source file behind stored_pictures.h.
#include <QBuffer>
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "gallery/plots/painters.h"

namespace {

using namespace gallery;

// Writes the encoded image as a byte array definition. Throws before writing anything if the
// encoding fails.
void WritePng(std::ostream& output, const std::string& name, const QImage& image) {
  QBuffer png;
  if (!image.save(&png, "PNG")) throw std::runtime_error("Cannot encode " + name);
  output << "const std::uint8_t " << name << "[] = {";
  int count = 0;
  // Read as unsigned and printed as a number by the plus: PNG's first byte comes out as 137, not
  // as a character or as -119.
  for (const unsigned char byte : png.data())
    output << (count++ % 32 == 0 ? "\n" : "") << +byte << ',';
  output << "};\n";
}

void WriteSource(const char* file, const Typesetter& typesetter) {
  std::ofstream output(file);
  output << "#include \"gallery/stored_pictures.h\"\nnamespace gallery {\n";
  // Gathers "kPlot1,kPlot2," and so on, since the arrays must be defined before the table that
  // refers to them.
  std::string names;
  for (int i = 0; i < kCaseCount; ++i) {
    const std::string name = "kPlot" + std::to_string(i + 1);
    WritePng(output, name, PaintPlot(kCases[i], kSourceRectangles[i], typesetter));
    names += name + ',';
  }
  WritePng(output, "kBanner", PaintBanner(typesetter));
  output << "constinit const Png kPlotPictures[] = {" << names << "};\n"
         << "constinit const Png kBannerPicture = kBanner;\n}\n";
  // Closing flushes the last data, so the one check after it catches a failure to open, write or
  // flush.
  output.close();
  if (!output) throw std::runtime_error(std::string("Cannot write ") + file);
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before any font is opened. It also takes Qt's own options out of argc and argv, so
  // the count below is of what remains.
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  try {
    if (argc != 5) throw std::runtime_error("Usage: make_pictures REGULAR ITALIC BOLD OUTPUT");
    // The fonts are opened first, so a bad one leaves an existing output file untouched.
    WriteSource(argv[4], Typesetter(arguments[1], arguments[2], arguments[3]));
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
