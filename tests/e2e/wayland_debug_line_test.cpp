// The rig's reader of libwayland's debug log, on lines each release wrote for the game: Debian
// 12's libwayland 1.21, Debian 13's 1.23 and Debian testing's 1.26, the game's client side
// (WAYLAND_DEBUG=client) and sway's server side (WAYLAND_DEBUG=server).

#include "e2e/protocol_log.h"
#include "e2e/wayland_debug_line.h"

#include <cctype>
#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

// When the 1.26 lines below were read: 2027-01-03 08:41:53 UTC, a second after they were written.
const system_clock::time_point ReadAt{seconds{1798965713}};

// One case: a line as written and the form expected of it. `readAt` comes last and has a default,
// so only the rows stamped at another time need to give it; it matters only to lines stamped with
// a time of day.
struct Line {
    // Labels the case in failure messages and, made into an identifier, in the test's name, so no
    // two rows may share it.
    const char* release;
    std::string written;
    std::string read;
    system_clock::time_point readAt = ReadAt;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Line. It
// prints the short label in place of gtest's default rendering of the whole struct.
void PrintTo(const Line& line, std::ostream* out) {
    *out << line.release;
}

class EachRelease : public testing::TestWithParam<Line> {};

// The moment of reading is passed in rather than left to its default, the present time; otherwise
// the 1.26 stamps would come out differently on each day the test ran.
TEST_P(EachRelease, WritesALineTheRigReadsInDebian12sForm) {
    EXPECT_EQ(e2e::InOneForm(GetParam().written, GetParam().readAt), GetParam().read);
}

// The first 1.26 row traced: ReadAt is 31313 seconds into its UTC day and 08:41:52 is second
// 31312, so the moment is 1798965712690827 microseconds. Its low 32 bits are 1480892043, written
// as 1480892.043. In the midnight row, read one second into the day, 23:59:59 would lie almost a
// day ahead, past the hour's allowance, so a day is taken off; its 232972 is padded to seven
// places, hence the space after the bracket. The 1.21 rows and Qt's warning must come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    WaylandDebugLine, EachRelease,
    testing::Values(
        Line{"1.21 request", R"([1649255.590]  -> xdg_surface@21.get_toplevel(new id xdg_toplevel@22))",
             R"([1649255.590]  -> xdg_surface@21.get_toplevel(new id xdg_toplevel@22))"},
        Line{"1.21 event", "[1649263.279] xdg_toplevel@22.configure(312, 213, array[4])",
             "[1649263.279] xdg_toplevel@22.configure(312, 213, array[4])"},
        Line{"1.23 request", R"([1543816.193] {Default Queue}  -> wl_registry#2.bind(1, "wl_shm", 1, new id [unknown]#4))",
             R"([1543816.193]  -> wl_registry@2.bind(1, "wl_shm", 1, new id [unknown]@4))"},
        Line{"1.23 event", "[1543823.647] {Default Queue} xdg_toplevel#29.configure(312, 213, array[4])",
             "[1543823.647] xdg_toplevel@29.configure(312, 213, array[4])"},
        Line{"1.26 request",
             "[08:41:52.690827] {Default Queue}  -> xdg_wm_base#3.get_xdg_surface(new id xdg_surface#31, wl_surface#27)",
             "[1480892.043]  -> xdg_wm_base@3.get_xdg_surface(new id xdg_surface@31, wl_surface@27)"},
        Line{"1.26 event", "[08:41:52.697706] {Default Queue} xdg_toplevel#32.configure(312, 213, array[4])",
             "[1480898.922] xdg_toplevel@32.configure(312, 213, array[4])"},
        Line{"1.26 server's request", "[08:42:20.633685] xdg_surface#31.get_toplevel(new id xdg_toplevel#32)",
             "[1508834.901] xdg_surface@31.get_toplevel(new id xdg_toplevel@32)",
             system_clock::time_point{seconds{1798965741}}},
        Line{"1.26 server's event", "[08:42:20.640453]  -> xdg_toplevel#32.configure(312, 213, array[4])",
             "[1508841.669]  -> xdg_toplevel@32.configure(312, 213, array[4])",
             system_clock::time_point{seconds{1798965741}}},
        // FORCE_COLOR=1: the colours go, the line stays.
        Line{"1.26 in colour",
             "\x1b[32m[08:44:50.262962] \x1b[33m{Default Queue} \x1b[31m\x1b[0m -> \x1b[34mxdg_toplevel\x1b[35m#32"
             "\x1b[36m.set_title\x1b[0m(\"Tarquel's Pondrigo - Options\")\x1b[0m",
             R"([1658464.178]  -> xdg_toplevel@32.set_title("Tarquel's Pondrigo - Options"))",
             system_clock::time_point{seconds{1798965891}}},
        // Written a microsecond before midnight, read after it: the day before's.
        Line{"1.26 before midnight", "[23:59:59.999999] {Default Queue} wl_callback#40.done(8)",
             "[ 232972.287] wl_callback@40.done(8)", system_clock::time_point{seconds{1798934401}}},
        Line{"Qt's warning", "qt.qpa.wayland: Wayland does not support QWindow::requestActivate()",
             "qt.qpa.wayland: Wayland does not support QWindow::requestActivate()"}),
    [](const testing::TestParamInfo<Line>& info) {
        // gtest allows only letters, digits and underscores in these names, and they must be
        // unique: "1.26 server's request" becomes "1_26_server_s_request". Two labels that differ
        // only in punctuation would collide.
        std::string name;
        // The cast below matters because isalnum is undefined for a negative char.
        for (const char c : std::string(info.param.release))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Each release's lines for the game's options window, as the game wrote them.
struct WindowLog {
    // Already a valid identifier, since it is used as the test's name with no replacing of
    // characters.
    const char* release;
    // In the order written, which the test keeps when feeding them: the toplevel is created before
    // its title and sizes refer to it.
    std::vector<std::string> lines;
};

void PrintTo(const WindowLog& log, std::ostream* out) {
    *out << log.release;
}

// A fixture separate from EachRelease because a parameterized fixture has one parameter type; its
// name also keeps the two suites apart, as both are instantiated under the same prefix.
class EachReleasesLog : public testing::TestWithParam<WindowLog> {};

// Joins the two halves of the reader: each line is put in 1.21's form and then fed to the protocol
// log, so a line converted into something the log cannot read shows here even if its text looked
// right. ReadAt serves all three logs, but only the 1.26 stamps depend on it.
TEST_P(EachReleasesLog, ShowsTheOptionsWindowWithItsTitleAndSizes) {
    e2e::ProtocolLog log;
    for (const std::string& line : GetParam().lines)
        log.Feed(e2e::InOneForm(line, ReadAt));
    // An assertion that ends the test, because the checks after it index the first toplevel.
    ASSERT_EQ(log.toplevels.size(), 1u) << "windows the game made";
    EXPECT_EQ(log.toplevels[0].title, "Tarquel's Pondrigo - Options");
    // Both sizes must be kept, in order: 0 x 0 comes first, by which xdg-shell leaves the size to
    // the client, and then 312 x 213. The xdg_surface configure between them carries a serial and
    // no size, so it must add no entry.
    EXPECT_EQ(log.toplevels[0].configures, (std::vector<std::pair<int, int>>{{0, 0}, {312, 213}}));
    EXPECT_EQ(log.surfaces.size(), 1u);
    EXPECT_TRUE(log.otherLines.empty()) << e2e::Joined(log.otherLines);
}

// The three logs tell the same story in seven lines each: surface, toplevel, title, empty
// configure, its serial, the acknowledgement, the final size. Object ids differ (the toplevel is
// 22, 29 and 32), so the test compares titles, sizes and counts and never an id.
INSTANTIATE_TEST_SUITE_P(
    WaylandDebugLine, EachReleasesLog,
    testing::Values(
        WindowLog{"libwayland_1_21",
                  {"[1649255.586]  -> xdg_wm_base@3.get_xdg_surface(new id xdg_surface@21, wl_surface@9)",
                   "[1649255.590]  -> xdg_surface@21.get_toplevel(new id xdg_toplevel@22)",
                   R"([1649255.602]  -> xdg_toplevel@22.set_title("Tarquel's Pondrigo - Options"))",
                   "[1649256.420] xdg_toplevel@22.configure(0, 0, array[0])",
                   "[1649256.426] xdg_surface@21.configure(2)",
                   "[1649256.437]  -> xdg_surface@21.ack_configure(2)",
                   "[1649263.279] xdg_toplevel@22.configure(312, 213, array[4])"}},
        WindowLog{"libwayland_1_23",
                  {"[1543818.296] {Default Queue}  -> xdg_wm_base#3.get_xdg_surface(new id xdg_surface#28, wl_surface#26)",
                   "[1543818.299] {Default Queue}  -> xdg_surface#28.get_toplevel(new id xdg_toplevel#29)",
                   R"([1543818.311] {Default Queue}  -> xdg_toplevel#29.set_title("Tarquel's Pondrigo - Options"))",
                   "[1543818.621] {Default Queue} xdg_toplevel#29.configure(0, 0, array[0])",
                   "[1543818.625] {Default Queue} xdg_surface#28.configure(3)",
                   "[1543818.633] {Default Queue}  -> xdg_surface#28.ack_configure(3)",
                   "[1543823.647] {Default Queue} xdg_toplevel#29.configure(312, 213, array[4])"}},
        WindowLog{"libwayland_1_26",
                  {"[08:41:52.690827] {Default Queue}  -> xdg_wm_base#3.get_xdg_surface(new id xdg_surface#31, wl_surface#27)",
                   "[08:41:52.690831] {Default Queue}  -> xdg_surface#31.get_toplevel(new id xdg_toplevel#32)",
                   R"([08:41:52.690845] {Default Queue}  -> xdg_toplevel#32.set_title("Tarquel's Pondrigo - Options"))",
                   "[08:41:52.691125] {Default Queue} xdg_toplevel#32.configure(0, 0, array[0])",
                   "[08:41:52.691129] {Default Queue} xdg_surface#31.configure(3)",
                   "[08:41:52.691131] {Default Queue}  -> xdg_surface#31.ack_configure(3)",
                   "[08:41:52.697706] {Default Queue} xdg_toplevel#32.configure(312, 213, array[4])"}}),
    [](const testing::TestParamInfo<WindowLog>& info) { return std::string(info.param.release); });

} // namespace
