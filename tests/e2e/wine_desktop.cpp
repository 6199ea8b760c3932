// The Windows build of the game, the platform it was made for, played under Wine on an X
// desktop: Xvfb with openbox, as the "openbox" row, and the game started as `wine pondrigo.exe`
// in a Wine prefix of the tests' own.
//
// The prefix is made once for the build tree (WINE_PREFIX, beside the tests) and shared by every
// test after it: made, it holds some 700 MB and took 15 s on an idle machine (over 3 minutes on
// a loaded one), too much for each test. The tests run one at a time (RUN_SERIAL), so one Wine
// server at a time serves it; each desktop ends its Wine processes when it goes.
#include "desktop.h"
#include "x_desktop.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace e2e {

namespace {

namespace fs = std::filesystem;

// What every Wine program of the tests is given: the prefix; no debug channels, so that
// nothing of Wine's own shows in the game's standard error; and no Mono or Gecko, whose missing
// installers Wine would otherwise offer in a dialog of its own.
Environment WineEnvironment(const std::string& prefix) {
    return {{"WINEPREFIX", prefix}, {"WINEDEBUG", "-all"}, {"WINEDLLOVERRIDES", "mscoree,mshtml="}};
}

// Makes the prefix if no test has made it yet: `wineboot --init`, then `wineserver --wait` for
// all it started to finish. A lock beside it keeps two test programs from making it at once.
void MakePrefixOnce(const Environment& display, const fs::path& prefix) {
    const fs::path made = prefix / ".made-by-the-tests";
    const int lock = open((prefix.string() + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock < 0 || flock(lock, LOCK_EX) != 0)
        throw std::runtime_error("cannot lock " + prefix.string() + ".lock");
    if (!fs::exists(made)) {
        fs::remove_all(prefix);
        const Environment environment = With(display, WineEnvironment(prefix));
        Process boot({{WINEBOOT, "--init"}, environment, prefix.string() + ".log"});
        const bool booted = boot.WaitForExit(600000) == 0;
        Process wait({{WINESERVER, "--wait"}, environment});
        wait.WaitForExit(600000);
        if (!booted) {
            close(lock);
            throw std::runtime_error("wineboot --init could not make the prefix " + prefix.string() + ":\n" +
                                     boot.Log());
        }
        Process({{"touch", made.string()}}).WaitForExit(10000);
    }
    close(lock);
}

class WineDesktop : public XDesktop {
public:
    explicit WineDesktop(std::string prefix) : XDesktop({.windowManager = true}), m_prefix(std::move(prefix)) {
        MakePrefixOnce(XDesktop::ClientEnvironment(), m_prefix);
    }

    // Every program Wine started for the tests' prefix ends with the desktop: the Windows
    // services a first program starts (services.exe, explorer.exe ...) leave their parent, so the
    // test's end does not reach them. The Wine server ends them.
    ~WineDesktop() override {
        Process end({{WINESERVER, "-k"}, WineEnvironment(m_prefix)});
        end.WaitForExit(20000);
    }

    std::string Name() const override { return "wine"; }
    e2e::Environment ClientEnvironment() const override {
        return With(XDesktop::ClientEnvironment(), WineEnvironment(m_prefix));
    }
    // A layout of another script than Latin goes with US English second, as a Russian or Greek
    // desktop is set up on X; the first is the one in use, and its keys type its own letters.
    // Windows gives a letter key of such a layout the virtual key of the US letter in its place
    // (its Russian layout table does), and Wine (8.0 and 10.0) does so only where the X keymap
    // has that Latin letter on the key. With Russian alone it gives the keys spare codes instead,
    // though it names the layout Russian: Wine 8.0's WINEDEBUG=+key,+keyboard says "detected
    // layout is "Russian keyboard layout (standard)"", then "keycode 55 => vkey 007E" (VK_F15 for
    // V). In a UTF-8 locale its mapping of keys to its layout tables (X11DRV_InitKeyboard) gets
    // no one-byte character for a Cyrillic key from XkbTranslateKeySym and matches no key of the
    // table, while its layout detection, with another fallback, matches 46 of 51.
    void SetKeyboardLayout(const std::string& layout) override { SetKeymap(layout == "us" ? layout : layout + ",us"); }
    // Wine's loader runs the program in its own process: the process started is the Windows
    // program (its name is pondrigo.exe while it runs), and it ends when the program does, with
    // the program's exit code.
    std::vector<std::string> GameCommand() const override { return {WINE, PONDRIGO_WINDOWS_GAME}; }

private:
    const std::string m_prefix;
};

} // namespace

std::unique_ptr<Desktop> StartWine() {
    return std::make_unique<WineDesktop>(WINE_PREFIX);
}

std::unique_ptr<Desktop> StartWineIn(const std::string& prefix) {
    return std::make_unique<WineDesktop>(prefix);
}

} // namespace e2e
