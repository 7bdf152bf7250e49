// The built tools, and their files as programs that we did not write read them.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/point.h"
#include "common/text.h"
#include "support/run_program.h"
#include "support/sample_sheet.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

using testing::HasSubstr;

// A line of GDAL's listing: "TYPE (x y,x y ...)", then the attributes.
struct Feature {
    std::vector<Point> points;
    // The columns of -select joined by commas, such as "17,6,0,0,FEED1"; the text is empty for an
    // element that has none.
    std::string attributes;
};

// The seed sets 120 UORs to the unit that GDAL reports, and an origin far away.
std::vector<Feature> features_of(const TempFolder& folder, const std::string& name) {
    // The name /vsistdout/ makes ogr2ogr write its table to the standard output, where run.output
    // picks it up. The geometry comes as the first column.
    const ProgramRun run =
        run_program(folder.path(),
                    {"ogr2ogr", "-f", "CSV", "/vsistdout/", name, "-select", "Type,Level,Weight,Style,Text",
                     "-lco", "GEOMETRY=AS_WKT", "-lco", "STRING_QUOTING=IF_NEEDED"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.errors, "");
    std::vector<Feature> features;
    for (const std::string_view line : split_lines(run.output)) {
        // The heading does not start with a quoted geometry and is passed over here.
        if (!line.starts_with('"')) continue;
        Feature& feature = features.emplace_back();
        // The geometry has commas of its own, so its end is found by the closing parenthesis,
        // quote and comma, three characters to skip: "LINESTRING (0 0,1 1)",3,5,4,2, leaves
        // 3,5,4,2, with its last comma.
        feature.attributes = line.substr(line.find(")\",") + 3);
        std::istringstream numbers{std::string(line.substr(line.find('(') + 1))};
        // Each round reads one pair and drops the character behind it, a comma between points.
        // After the last pair that is the parenthesis, and the quote that follows makes the next
        // read fail and ends the loop.
        for (Point p; numbers >> p.x >> p.y; numbers.ignore()) feature.points.push_back(p);
    }
    return features;
}

class ToolRuns : public testing::Test {
protected:
    // For our own programs only: the bare name is replaced by the path of the built one. hp2xx and
    // ogr2ogr go to run_program directly.
    ProgramRun run(std::vector<std::string> command) {
        command.front() = built_program(command.front());
        return run_program(folder.path(), command);
    }

    // 120 UORs to the millimetre make a unit of the seed one millimetre.
    std::vector<Feature> design(std::string_view drawing) {
        folder.write("plant.DRA", drawing);
        EXPECT_EQ(run({"dgnmaker", "plant", "/usr/share/gdal/seed_2d.dgn", "2048", "3048"}).exit_code, 0);
        return features_of(folder, "plant.DGN");
    }

    TempFolder folder;
};

TEST_F(ToolRuns, Hp2xxDrawsBothPlotsWithNothingIgnored) {
    folder.write("sheet.DRA", sample_sheet());
    for (const auto& [program, plot] : {std::pair{"wpplot", "sheet.WP"}, std::pair{"hpplot", "sheet.HP"}}) {
        const ProgramRun conversion = run({program, "sheet"});
        EXPECT_EQ(conversion.exit_code, 0);
        EXPECT_EQ(conversion.output, formatted("%s: %zu bytes\n\n", plot, folder.read(plot).size()));

        const ProgramRun drawing =
            run_program(folder.path(), {"hp2xx", "-m", "pbm", "-f", "sheet.pbm", plot});
        ASSERT_EQ(drawing.exit_code, 0) << drawing.errors;
        // The exit code alone does not tell whether hp2xx understood all of the plot; its own
        // counts do.
        EXPECT_THAT(drawing.errors, HasSubstr("HPGL command(s) ignored: 0\nUnexpected event(s):  0\n"));
    }
}

TEST_F(ToolRuns, Hp2xxFindsAnArcAndALineWhereTheyBelong) {
    folder.write("A.DRA", "CI 20 20 10 90 0 1 1 0\nLN 25 25 50 25 1 1 1 0 0\n");
    EXPECT_EQ(run({"hpplot", "A"}).exit_code, 0);
    const std::string report =
        run_program(folder.path(), {"hp2xx", "-m", "pbm", "-f", "A.pbm", "A.HP"}).errors;

    Box range;
    std::sscanf(report.c_str() + report.find("Coordinate range:"),
                "Coordinate range: (%lf, %lf) ... (%lf, %lf)", &range.min.x, &range.min.y, &range.max.x,
                &range.max.y);
    // A millimetre is 40 plotter units. The quarter arc spans 20 to 30 both ways and the line
    // reaches x = 50, so the corners are 20 * 40 = 800 twice, 50 * 40 = 2000 and 30 * 40 = 1200. A
    // full circle would start at 10 * 40 = 400.
    EXPECT_TRUE(within(range.min, {800, 800}, 1.0) && within(range.max, {2000, 1200}, 1.0)) << report;
}

TEST_F(ToolRuns, GdalReadsTheDesignFileBackAtTheRightCoordinates) {
    const auto features = design(
        "L 0 0 110 20 2 1 5 0.5 0 1 2\n T 30 25 3 2 0 1 6 2 FEED1\n"
        "CI -40 -30 10 90 0 1 7 0.125\n"
        "PO 1 2 1 0 0 0\n V 10 5 1 1 3 0\n V -20 9 1 1 3 0\n");
    ASSERT_EQ(features.size(), 4U);
    // The text of the stream comes before the stream itself, so the line that starts at 0 0 is the
    // second feature. Its first point gives the far origin, which is taken off every other point.
    const Point origin = features[1].points.at(0);
    const auto expect_at = [&](Point found, Point expected) {
        // One UOR is 1/120 of a unit, about 0.008, so a whole-numbered point that is off by a
        // single UOR already fails.
        EXPECT_NEAR(found.x - origin.x, expected.x, 0.001);
        EXPECT_NEAR(found.y - origin.y, expected.y, 0.001);
    };
    EXPECT_EQ(features[0].attributes, "17,6,0,0,FEED1");
    expect_at(features[0].points.at(0), {30, 25});

    EXPECT_EQ(features[1].attributes, "3,5,4,2,");
    expect_at(features[1].points.at(1), {110, 20});

    EXPECT_EQ(features[2].attributes, "16,7,1,0,");
    expect_at(features[2].points.at(0), {-30, -30});
    expect_at(features[2].points.back(), {-40, -20});
    // GDAL gives the arc as a chain of points. It starts to the right of the centre, at -40 + 10 =
    // -30, and ends above it, at -30 + 10 = -20; the points between must keep the radius too.
    for (const Point p : features[2].points) EXPECT_NEAR(point_distance(p - origin, {-40, -30}), 10, 0.001);

    EXPECT_EQ(features[3].attributes, "4,3,0,0,");
    expect_at(features[3].points.at(0), {1, 2});
    expect_at(features[3].points.at(2), {-20, 9});
}

TEST_F(ToolRuns, GdalReadsTheSampleSheetToItsLastElement) {
    // The added text stands behind the whole sheet, so it is found last only if GDAL got through
    // all the elements before it.
    const auto features = design(std::string(sample_sheet()) + "TE\n T 0 0 2 2 0 1 1 2 LAST\n");
    ASSERT_FALSE(features.empty());
    EXPECT_EQ(features.back().attributes, "17,1,0,0,LAST");
}

TEST_F(ToolRuns, TheOtherProgramsGiveTheirExitCodes) {
    folder.write("sheet.DRA", sample_sheet());
    EXPECT_EQ(run({"scrmaker", "sheet"}).output, "Converting all layers up to 255\n");
    EXPECT_THAT(folder.read("sheet.SCR"), HasSubstr(" HEATER\n"));

    folder.write("notes.txt", "");
    EXPECT_EQ(run({"PRTBUILD", "notes.txt"}).exit_code, 0);
    // An empty text still gives a complete part file, while a missing one is an error with a code
    // of its own.
    EXPECT_EQ(folder.read("notes.PAR"), "TE\n");
    EXPECT_EQ(run({"PRTBUILD", "none.txt"}).exit_code, 2);

    const ProgramRun probe = run({"fpucheck", "ignored"});
    EXPECT_EQ(probe.exit_code, 1);
    EXPECT_EQ(probe.output + probe.errors, "");
}

}  // namespace
}  // namespace moxten
