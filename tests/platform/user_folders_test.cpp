/*
 * Works out the expected data and desktop folders from environment variables and from the text of
 * user-dirs.dirs, and compares them with what the functions return. setenv changes the whole
 * process and outlasts a test, so each test sets or unsets the variables it depends on first.
 */
#include "platform/desktop/user_folders.h"

#include <gtest/gtest.h>

#include "platform/temporary_folder.h"

namespace kalvire {
namespace {

TEST(UserFolders, DataFolderFollowsAnAbsoluteDataHomeOnly) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(userDataFolder("kalvire"), "/data/kalvire");
    // An empty and a relative value both count as no value, so the default under HOME applies.
    for (const char* ignored : {"", "relative"}) {
        setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(userDataFolder("kalvire"), "/home/ada/.local/share/kalvire");
    }
}

TEST(UserFolders, DesktopFolderIsReadFromUserDirsWithoutAShell) {
    const TemporaryFolder config;
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_CONFIG_HOME", config.path.c_str(), 1);
    // Nothing has been written to the folder yet, so this is the fallback without a
    // user-dirs.dirs.
    EXPECT_EQ(userDesktopFolder(), "/home/ada/Desktop");

    // The last of two settings wins, and $(d) stays plain text. The final three entries give no
    // usable value, so they fall back to Desktop: a comment, a longer name that merely starts with
    // $HOME, and a missing closing quote.
    const std::pair<const char*, const char*> cases[] = {
        {"XDG_MUSIC_DIR=\"/music\"\n  XDG_DESKTOP_DIR=\"$HOME/My desk\"\n", "/home/ada/My desk"},
        {"XDG_DESKTOP_DIR=\"/old\"\nXDG_DESKTOP_DIR=\"/new\" # moved", "/new"},
        {R"x(XDG_DESKTOP_DIR="/a \"b\" \$c $(d)")x", R"x(/a "b" $c $(d))x"},
        {R"(XDG_DESKTOP_DIR="$HOME")", "/home/ada/"},
        {R"(# XDG_DESKTOP_DIR="/commented")", "/home/ada/Desktop"},
        {R"(XDG_DESKTOP_DIR="$HOMELESS/desk")", "/home/ada/Desktop"},
        {R"(XDG_DESKTOP_DIR="/unfinished)", "/home/ada/Desktop"},
    };
    for (const auto& [text, folder] : cases) {
        writeFile(config.path / "user-dirs.dirs", text);
        EXPECT_EQ(userDesktopFolder(), folder) << text;
    }
}

TEST(UserFolders, UserDirsAreInTheHomeByDefault) {
    const TemporaryFolder home;
    setenv("HOME", home.path.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    writeFile(home.path / ".config/user-dirs.dirs", R"(XDG_DESKTOP_DIR="$HOME/Bureau")");
    EXPECT_EQ(userDesktopFolder(), home.path / "Bureau");
}

}  // namespace
}  // namespace kalvire
