/*
 * Tests the extensions through a services file written for each case. Reading happens in the
 * constructor, where a bad file throws a StartError. Otherwise the test steps frames, and what the
 * extensions answer reaches an entity in the world that stores it for the checks.
 */
#include "platform/extensions/advertising.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/remote_config.h"
#include "platform/start_error.h"
#include "platform/storage/value.h"
#include "platform/test_runtime.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::HasSubstr;

namespace {

// Keeps answers in the order they arrive, so that a test can look at them after stepping.
class Listener final : public Entity {
public:
    using Entity::Entity;

    std::vector<Value> answers;

private:
    void on_answer(const Value& answer) override { answers.push_back(answer); }
};

struct Serviced {
    // The file is written while the extensions are being initialised, which works because the
    // runtime that supplies the folder is declared first.
    explicit Serviced(std::string_view json) : extensions(runtime, written(json)) {}

    std::string written(std::string_view json) const {
        const std::string file = runtime.data_folder() + "/services.json";
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the path is returned and read.
        std::ofstream(file) << json;
        return file;
    }
    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Extensions get their turn ahead of the world's step in each frame.
            extensions.before_frame();
            runtime.step();
        }
    }

    TestRuntime runtime;
    Extensions extensions;
    Listener& listener = runtime.world().create<Listener>();
};

TEST(Extensions, AMalformedFileNamesTheField) {
    const std::pair<const char*, const char*> cases[]{
        {"{", "services.json: "},
        {"[]", "must hold an object"},
        {R"({"online": "yes"})", R"("online" must be true or false)"},
        {R"({"advertising": {"baner": {}}})", R"("advertising.baner" is not a setting)"},
        {R"({"advertising": {"banner": {"width": 9}}})", R"("advertising.banner.height" is missing)"},
        {R"({"remote_config": {"delay_seconds": -1}})", R"("remote_config.delay_seconds" must be a number)"},
        {R"({"promotions": {"icon": [{"link": "file:///a"}]}})",
         R"("promotions.icon[0].link" must be a web)"},
        {R"({"analytics_file": "../a"})", R"("analytics_file" must be a relative path)"},
        {R"({"difficulty_prediction": {"result": "dif_9"}})",
         R"("difficulty_prediction.result" must be one of "dif_0", "dif_1", "dif_2")"},
    };
    for (const auto& [json, complaint] : cases)
        EXPECT_THAT([json = json] { Serviced services(json); },
                    testing::ThrowsMessage<StartError>(HasSubstr(complaint)));
}

TEST(Extensions, AHugeFileOrNameIsRefusedInOneShortLine) {
    // The line break at the front would split the message in two if the name were quoted as it
    // stands.
    const std::string key = "\n" + std::string(500'000, 'k');
    // In turn: an unknown name of 500,001 characters, a control character after a text as long,
    // and two mebibytes of spaces.
    for (const std::string& json :
         {"{\"" + key + "\": 1}", "{\"a\": \"" + key + "\"\u0001}", std::string(2 << 20, ' ')}) {
        try {
            Serviced services(json);
            // Reached only when the constructor did not throw.
            ADD_FAILURE();
        } catch (const StartError& error) {
            const std::string_view line = error.what();
            EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
            EXPECT_EQ(line.find('\n'), line.npos);
        }
    }
    TestRuntime runtime;
    // This device never reaches an end, so the limit has to apply while reading; waiting for the
    // end would hang.
    EXPECT_THAT([&] { Extensions endless(runtime, "/dev/zero"); },
                testing::ThrowsMessage<StartError>(HasSubstr("/dev/zero: is larger than")));
}

TEST(Extensions, RemoteDefaultsHoldUntilAFetchSucceeds) {
    for (const bool fails : {false, true}) {
        Serviced services(
            R"({"remote_config": {"delay_seconds": 2, "values": {"a": 7, "list": ["x"]}, "fails": )" +
            Value(fails).json() + "}}");
        RemoteConfig& remote = services.extensions.remote_config();
        // Names and values alternate between semicolons, giving a = 1, b = -2 and list = [].
        remote.start("a;1;b;-2;list;[]");
        // Two seconds of frames pass without an answer, and the next frame brings it.
        services.step(seconds(2));
        EXPECT_EQ(remote.number("a"), 1);
        EXPECT_TRUE(services.listener.answers.empty());
        services.step(1);
        EXPECT_EQ(services.listener.answers.at(0)["fetch"].flag(), !fails);
        EXPECT_EQ(remote.number("a"), fails ? 1 : 7);
        // The fetched values do not hold b, so its default stays even after a success.
        EXPECT_EQ(remote.number("b"), -2);
        EXPECT_EQ(remote.number("c"), std::nullopt);
        EXPECT_EQ(remote.text("list"), fails ? "[]" : R"(["x"])");
    }
}

TEST(Extensions, AShowEndsInACloseEvenWithNothingLoaded) {
    Serviced services("{}");
    services.extensions.advertising().show_interstitial("default");
    // Nothing is set up in the file, yet one frame is enough for the close to arrive.
    services.step(1);
    EXPECT_EQ(services.listener.answers.at(0)["action"].text(), "close");
}

} // namespace
