/*
 * Runs the built mesk-thumbnailer through the shell and checks the PNG files it writes against the
 * map's own drawing of the same web. Run builds the command with every argument single-quoted and
 * sends standard output and error to out.txt and err.txt in the scratch folder. It returns the
 * exit status, and Err reads the error file back. MapPicture parses web text, draws it with
 * RedrawWeb at the program state's map size and returns that image as the reference. The tests
 * cover an exact match at 631 wide, scaled sizes, nodes pulled back onto the map, refused inputs
 * with status 1, usage errors with status 2 and an output that cannot be written.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sys/wait.h>

#include "support/ScratchFolder.h"
#include "web/WebFormat.h"
#include "web/qt/MapRenderer.h"

namespace {

namespace fs = std::filesystem;
using mesk::testing::ReadFile;
using mesk::testing::ScratchFolder;

// A triangle of three linked nodes and a lone fourth one, all on the map.
constexpr const char* Triangle =
    " 4  3  0  0\r\n 100  50\r\n 300  60\r\n 200  250\r\n 600  330\r\n 1  2\r\n 2  3\r\n 3  1\r\n";

class Thumbnailer : public ::testing::Test {
  protected:
    // Runs the built thumbnailer with the arguments (each quoted) and returns its exit status.
    int Run(const std::vector<std::string>& args) const {
        std::string command = std::string(MESK_PROGRAM_DIR) + "/mesk-thumbnailer";
        for (const std::string& arg : args) {
            command += " '" + arg + "'";
        }
        // Each run overwrites both files, so Err and out.txt only ever show the latest run.
        command += " >" + folder_.Path("out.txt") + " 2>" + folder_.Path("err.txt");
        const int raw = std::system(command.c_str());
        // A run ended by a signal gives -1, which no test expects, so it always fails.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Err() const { return ReadFile(folder_.Path("err.txt")); }

    // The map's own drawing of a web file, as the Spinner shows it.
    static QImage MapPicture(const std::string& text) {
        const mesk::WebParseResult parsed = mesk::ParseWeb(text);
        EXPECT_TRUE(parsed.Ok) << parsed.Error;
        mesk::ProgramState state;
        state.Board = parsed.Web;
        // The map image has the default ProgramState's size; the test compares the written PNG to
        // it after converting both to RGB32.
        QImage image(state.MapWidth, state.MapHeight, QImage::Format_RGB32);
        mesk::RedrawWeb(image, state, mesk::MapColors{});
        return image;
    }

    ScratchFolder folder_{"mesk-thumbnailer"};
};

TEST_F(Thumbnailer, AtTheMapsOwnWidthThePictureIsTheMapsDrawingPixelForPixel) {
    const std::string web = folder_.Write("TRIANGLE.WEB", Triangle);
    const std::string png = folder_.Path("triangle.png");
    // At 631, the map's own width, no scaling takes place, so the picture must equal the map's
    // drawing pixel for pixel.
    ASSERT_EQ(Run({"-s", "631", web, png}), 0) << Err();
    const QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull());
    const QImage expected = MapPicture(Triangle);
    ASSERT_EQ(picture.size(), expected.size());
    // A loaded PNG may come in another pixel format, so it is converted before the comparison.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected);
    // What the drawing holds: a link's black pixel, a node's white centre, white map around.
    EXPECT_EQ(picture.pixelColor(200, 55), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(600, 330), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(450, 100), QColor(Qt::white));
}

TEST_F(Thumbnailer, ThePictureKeepsTheMapsProportionsInsideTheSize) {
    const std::string web = folder_.Write("TRIANGLE.WEB", Triangle);
    const struct {
        const char* size;
        int width;
        int height;
    } cases[] = {{"128", 128, 68}, {"256", 256, 137}, {"1024", 1024, 550}, {"1", 1, 1}};
    for (const auto& c : cases) {
        const std::string png = folder_.Path(std::string("t") + c.size + ".png");
        ASSERT_EQ(Run({"--size", c.size, web, png}), 0) << Err();
        const QImage picture(QString::fromStdString(png));
        EXPECT_EQ(picture.width(), c.width) << c.size;
        EXPECT_EQ(picture.height(), c.height) << c.size;
    }
    // Larger than the map, the links still show as dark lines among white.
    const QImage big(folder_.Path("t1024.png").c_str());
    // The same link pixel scaled with integer division by 1024/631: 200*1024/631 = 324 and
    // 55*1024/631 = 89.
    EXPECT_LT(qGray(big.pixel(200 * 1024 / 631, 55 * 1024 / 631)), 200);
    // A spot near the lower left corner of the 1024 by 550 picture, away from every node and link,
    // must stay pure white.
    EXPECT_EQ(qGray(big.pixel(10, 540)), 255);
}

TEST_F(Thumbnailer, ANodeOffTheMapIsDrawnWholeInsideItAsTheSpinnerPutsIt) {
    // Node 2 lies far right of the map, node 3 far above it: both are brought whole inside the
    // edges.
    const std::string png = folder_.Path("off.png");
    ASSERT_EQ(Run({"-s", "631",
                   folder_.Write("OFF.WEB", "3 1 0 0\n100 100\n5000 100\n100 -3000\n2 3\n"), png}),
              0)
        << Err();
    const QImage picture(QString::fromStdString(png));
    // The expected web puts node 2 at x 624 and node 3 at y 6, so a far-off coordinate is drawn as
    // if it lay just inside the edge.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
              MapPicture("3 1 0 0\n100 100\n624 100\n100 6\n2 3\n"));
}

TEST_F(Thumbnailer, AFileThatIsNoWebIsRefusedAndNothingIsWritten) {
    const std::string png = folder_.Path("out.png");
    // Plain text, an empty file, a header announcing more nodes than follow, a link naming node 3
    // in a two-node web, a binary file, a missing path and a folder must all be refused.
    const std::string cases[] = {
        folder_.Write("NOTES.web", "these are notes, not a web\n"),
        folder_.Write("EMPTY.web", ""),
        folder_.Write("SHORT.web", "3 1 0 0\n1 1\n2 2\n"),
        folder_.Write("LINK.web", "2 1 0 0\n1 1\n2 2\n1 3\n"),
        folder_.Write("PICTURE.web", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)),
        folder_.Path("MISSING.web"),
        folder_.Dir().string(),
    };
    for (const std::string& input : cases) {
        EXPECT_EQ(Run({"-s", "128", input, png}), 1) << input;
        // Whatever the cause, the message names the input path.
        EXPECT_NE(Err().find(input), std::string::npos) << "the message names the file: " << Err();
        EXPECT_FALSE(fs::exists(png)) << input;
    }
    // A picture already there is left as it was.
    folder_.Write("out.png", "an older picture");
    EXPECT_EQ(Run({"-s", "128", folder_.Path("NOTES.web"), png}), 1);
    EXPECT_EQ(ReadFile(png), "an older picture");
}

TEST_F(Thumbnailer, AWrongCommandLineIsAUsageErrorAndWritesNothing) {
    const std::string web = folder_.Write("TRIANGLE.WEB", Triangle);
    const std::string png = folder_.Path("out.png");
    // A missing -s, -s whose size would be the web path, 0, 4097, a trailing letter, a negative
    // size, a missing output, an extra argument and an unknown option must each exit with status
    // 2.
    const std::vector<std::vector<std::string>> cases = {
        {web, png},
        {"-s", web, png},
        {"-s", "0", web, png},
        {"-s", "4097", web, png},
        {"-s", "12x", web, png},
        {"-s", "-5", web, png},
        {"-s", "128", web},
        {"-s", "128", web, png, "extra"},
        {"-s", "128", "--bogus", web, png},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
        EXPECT_NE(Err().find("usage: mesk-thumbnailer"), std::string::npos) << Err();
        EXPECT_FALSE(fs::exists(png)) << ::testing::PrintToString(args);
    }
    // Help and version are written to standard output, which is read back from out.txt.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(ReadFile(folder_.Path("out.txt")).rfind("usage: mesk-thumbnailer -s SIZE", 0), 0u);
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_NE(ReadFile(folder_.Path("out.txt")).find("GPL version 3 or later"), std::string::npos);
}

TEST_F(Thumbnailer, AnOutputThatCannotBeWrittenFailsWithItsName) {
    const std::string web = folder_.Write("TRIANGLE.WEB", Triangle);
    // The output's folder does not exist, so writing fails with status 1 and the message names the
    // output path.
    const std::string png = folder_.Path("no-such-folder/out.png");
    EXPECT_EQ(Run({"-s", "64", web, png}), 1);
    EXPECT_NE(Err().find(png), std::string::npos) << Err();
}

} // namespace
