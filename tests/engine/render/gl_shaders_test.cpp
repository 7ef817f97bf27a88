#include "engine/render/gl_shaders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/file_util.h"
#include "engine/render/gl_context.h"
#include "tests/engine/temp_folder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool linkedProgram(GLuint p) {
    GLint ok = 0;
    if (p) glGetProgramiv(p, GL_LINK_STATUS, &ok);
    return ok != 0;
}

const char* const kOtherFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";

}  // namespace

// A program is loaded from the file an earlier start kept, and compiled again (its file replaced) when
// that file is damaged, cut short, of other sources or of another driver.
TEST(ProgramCacheTest, AKeptProgramIsLoadedUnlessItsFileIsDamagedOrOfOtherSourcesOrAnotherDriver) {
    // The driver hands out binaries only with its own shader cache on (the tests' environment turns it
    // off): on here, in a folder of the test's own, before the first context of the process.
    enginetest::TempFolder driverCache;
    setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
    setenv("MESA_SHADER_CACHE_DIR", driverCache.path().c_str(), 1);
    std::string why;
    const auto context = GlContext::headless(&why);
    if (!context) GTEST_SKIP() << "no OpenGL: " << why;
    if (!gl::ProgramCache::driverKeepsBinaries()) GTEST_SKIP() << "the driver hands out no program binaries";

    enginetest::TempFolder folder;
    const fs::path file = folder.path() / "depth.bin";
    const auto linkWith = [&](const std::string& driver, const char* fragment, int* loaded) {
        gl::ProgramCache cache(folder.path(), driver);
        std::string log;
        const GLuint p = cache.link("depth", gl::kDepthVertex, fragment, log);
        EXPECT_TRUE(linkedProgram(p)) << log;
        EXPECT_NE(glGetUniformLocation(p, "uModel"), -1) << "the program's uniforms are found";
        *loaded = cache.loaded();
        EXPECT_EQ(cache.loaded() + cache.compiled(), 1);
        glDeleteProgram(p);
    };
    const auto rewrite = [&](const std::function<void(std::string&)>& change) {
        std::string bytes = readFile(file).value_or("");
        change(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* driver;
        const char* fragment;
        bool loaded;
    };
    const Case cases[] = {
        {"as it was kept", [] {}, "driver A", gl::kDepthFragment, true},
        {"a damaged binary", [&] { rewrite([](std::string& b) { b.back() ^= 0x5a; }); }, "driver A", gl::kDepthFragment, false},
        {"a file cut short", [&] { rewrite([](std::string& b) { b.resize(12); }); }, "driver A", gl::kDepthFragment, false},
        {"an empty file", [&] { rewrite([](std::string& b) { b.clear(); }); }, "driver A", gl::kDepthFragment, false},
        {"other sources", [] {}, "driver A", kOtherFragment, false},
        {"another driver", [] {}, "driver B", gl::kDepthFragment, false},
    };
    int loaded = -1;
    linkWith("driver A", gl::kDepthFragment, &loaded);
    EXPECT_EQ(loaded, 0) << "nothing kept yet";
    ASSERT_TRUE(fs::exists(file));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        linkWith("driver A", gl::kDepthFragment, &loaded);  // the file of these sources, as kept
        c.change();
        linkWith(c.driver, c.fragment, &loaded);
        EXPECT_EQ(loaded == 1, c.loaded);
        linkWith(c.driver, c.fragment, &loaded);
        EXPECT_EQ(loaded, 1) << "a program compiled again is kept for the next start";
    }
}

// Without a folder, or where the driver hands out no binaries, every program is compiled and no file written.
TEST(ProgramCacheTest, WithoutAFolderEveryProgramIsCompiled) {
    std::string why;
    const auto context = GlContext::headless(&why);
    if (!context) GTEST_SKIP() << "no OpenGL: " << why;
    gl::ProgramCache cache;
    std::string log;
    const GLuint p = cache.link("depth", gl::kDepthVertex, gl::kDepthFragment, log);
    EXPECT_TRUE(linkedProgram(p)) << log;
    EXPECT_FALSE(cache.enabled());
    EXPECT_EQ(cache.compiled(), 1);
    glDeleteProgram(p);
}
