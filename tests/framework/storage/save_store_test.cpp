/*
 * Checks where saved values end up and how they read back. On the iPhone platform values go to the
 * cloud store, which needs its Init first; elsewhere they go to the preferences. Both hold texts,
 * so numbers are converted on the way in and out. The tests look into the stored files as well as
 * through the store's own calls. The last test covers the JSON helper for lists.
 */
#include "framework/storage/save_store.h"

#include "engine/services/player_prefs.h"
#include "engine/services/ubiquitous_store.h"
#include "framework/storage/cloud_key_value_store.h"
#include "framework/storage/json_array_helper.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class SaveStoreTest : public EngineTest {
 protected:
  // The platform is set before the relaunch so that the new start sees it, and the cloud is
  // initialised afterwards because it stores nothing until then.
  void LaunchOn(RuntimePlatform platform) {
    profile.platform = platform;
    Relaunch();
    CloudKeyValueStore::Init("Listener", "OnChange");
  }
};

TEST_F(SaveStoreTest, ValuesSurviveARestartOnEitherRouteAndOnlyThere) {
  for (const RuntimePlatform platform : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Desktop}) {
    LaunchOn(platform);
    EXPECT_EQ(SaveStore::GetInt("level", 5), 5);
    SaveStore::SetInt("level", -3);
    SaveStore::SetBool("seen", true);
    SaveStore::SetString("empty", "");
    SaveStore::SetString("gone", "x");
    SaveStore::DeleteKey("gone");

    // A second launch, so the values below must come from storage and not from memory.
    LaunchOn(platform);
    EXPECT_EQ(SaveStore::GetInt("level", 5), -3);
    EXPECT_TRUE(SaveStore::GetBool("seen", false));
    EXPECT_EQ(SaveStore::GetString("empty", "fallback"), "");
    EXPECT_TRUE(SaveStore::HasKey("level", true));
    EXPECT_FALSE(SaveStore::HasKey("gone", true));
    // Without the second argument the cloud is not asked, so on the phone a key that went there
    // seems absent.
    EXPECT_EQ(SaveStore::HasKey("level"), platform == RuntimePlatform::Desktop);
  }
}

TEST_F(SaveStoreTest, TheCloudIsWrittenAtOnceButKeepsNothingBeforeInit) {
  profile.platform = RuntimePlatform::IPhonePlayer;
  // There was no Init yet: the write logs an error and is lost, and "early" is missing from the
  // file below.
  SaveStore::SetInt("early", 1);
  EXPECT_NE(TakeErrors(), "");
  CloudKeyValueStore::Init("Listener", "OnChange");
  SaveStore::SetInt("late", 2);
  // The last argument keeps this value out of the cloud. "late" is in the file without any Save,
  // and as the text "2".
  SaveStore::SetInt("local", 3, false);
  EXPECT_EQ(fileStore.Read(NSUbiquitousKeyValueStore::kFile), "{\"late\":\"2\"}\n");
}

TEST_F(SaveStoreTest, TheCloudHoldsOnlyTextsAsThePreferencesDo) {
  fileStore.Replace(NSUbiquitousKeyValueStore::kFile, R"({"level":5,"seen":true,"late":"7"})");
  LaunchOn(RuntimePlatform::IPhonePlayer);
  // The number 5 and the bare true in the file are passed over as if absent, so the default 1
  // comes back; the text "7" is read as 7.
  EXPECT_EQ(SaveStore::GetInt("level", 1), 1);
  EXPECT_FALSE(SaveStore::HasKey("seen", true));
  EXPECT_EQ(SaveStore::GetInt("late", 1), 7);
}

TEST_F(SaveStoreTest, AFloatSurvivesAChangeOfRegion) {
  for (const char mark : {',', '.'}) {
    profile.decimalMark = mark;
    SaveStore::SetFloat("volume", 0.125f);
    EXPECT_EQ(PlayerPrefs::GetString("volume"), std::string("0") + mark + "125");
    // The value is written with one decimal mark and read under the other: "0,125" must still give
    // 0.125 where the mark is a point. An eighth is exact in binary, so plain equality will do.
    profile.decimalMark = mark == ',' ? '.' : ',';
    EXPECT_EQ(SaveStore::GetFloat("volume", 1), 0.125f);
  }
}

TEST_F(SaveStoreTest, TextThatIsNoNumberFailsTheRead) {
  SaveStore::SetString("key", "true");
  EXPECT_THROW(SaveStore::GetInt("key", 0), std::invalid_argument);
  EXPECT_THROW(SaveStore::GetFloat("key", 0), std::invalid_argument);
  // Unlike the numeric reads, this one does not throw, and it gives false rather than the default
  // true.
  EXPECT_FALSE(SaveStore::GetBool("key", true));
}

TEST_F(SaveStoreTest, ThePrefixIsAppliedOnceAndAnnouncedOnce) {
  int changes = 0;
  SaveStore::KeyPrefixChanged->Add([&] { ++changes; });
  SaveStore::SetKeyPrefix("p");
  // Setting the same prefix again announces nothing. An underscore joins prefix and key, as in
  // "p_a".
  SaveStore::SetKeyPrefix("p");
  SaveStore::SetInt("a", 3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(PlayerPrefs::GetString("p_a"), "3");
  SaveStore::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("p_a"));
}

TEST_F(SaveStoreTest, OnlyThePreferencesCanBeWiped) {
  SaveStore::SetInt("a", 3);
  SaveStore::Save();
  // Asking to wipe the cloud too is refused with an error, and the preferences stay untouched.
  SaveStore::DeleteAll(true);
  EXPECT_NE(TakeErrors(), "");
  EXPECT_TRUE(SaveStore::HasKey("a"));
  SaveStore::DeleteAll(false);
  EXPECT_EQ(fileStore.Read(PlayerPrefs::kFile), "{}\n");
}

struct Row {
  std::vector<int> cells;

  bool operator==(const Row&) const = default;
  static void Describe(Type<Row>& type) { type.Field("cells", &Row::cells); }
};

TEST(JsonArrayHelper, ListsTravelAsBareArrays) {
  using Rows = std::vector<Row>;
  // The second row has no cells, so it must come out as an empty array and not vanish.
  const Rows rows = {{{1, -1}}, {}};
  const std::string text = JsonArrayHelper::ToJson(rows);
  EXPECT_EQ(text, R"([{"cells":[1,-1]},{"cells":[]}])");
  EXPECT_EQ(JsonArrayHelper::FromJson<Rows>(text), rows);
  EXPECT_EQ(JsonArrayHelper::FromJson<Row>(JsonArrayHelper::ToJson(rows[0])), rows[0]);
  // The JSON null is valid and gives no value, while an empty text is not JSON and throws.
  EXPECT_FALSE(JsonArrayHelper::FromJson<Rows>("null"));
  EXPECT_THROW(JsonArrayHelper::FromJson<Rows>(""), DataError);
}

}  // namespace
}  // namespace tl
