/*
 * Checks how the language is chosen, stored and passed on to texts, fonts, skins and labels.
 * Settings come first in a launch, then the text tables, then the fonts. The device's language
 * counts when no usable one is stored; afterwards SetLanguage decides, and enabled components
 * follow it. Tests that write their own resources do so before launching, so that the start reads
 * them.
 */
#include "engine/scene/prefab.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/font.h"
#include "framework/storage/save_store.h"
#include "framework/text/game_settings.h"
#include "framework/text/localization_manager.h"
#include "framework/text/localized_text.h"
#include "framework/text/text_label.h"
#include "framework/text/text_tables.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class LanguageTest : public EngineTest {
 protected:
  // Saved values outlive the relaunch, so a second call acts as a later start of the same
  // installation.
  void Launch() {
    Relaunch();
    GameSettings::Init();
    TextTables::Init();
    Instantiate(Prefab::Load("app/font_table"));
  }
};

TEST_F(LanguageTest, TheDeviceDecidesOnlyAtFirst) {
  profile.systemLanguage = SystemLanguage::ChineseTraditional;
  Launch();
  EXPECT_EQ(TextTables::GetTextById(TextId::Settings), "設定");

  profile.systemLanguage = SystemLanguage::German;
  Launch();
  // The first launch stored its choice, so the device's change to German has no effect.
  EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::ChineseTraditional);

  GameSettings::SetLanguage(LanguageId::Spanish);
  GameSettings::SetTextSetting("mine");
  GameSettings::ResetAll();
  EXPECT_NE(GameSettings::GetTextSetting(), "mine");
  Launch();
  // ResetAll clears the text setting but leaves the language: Spanish survives the reset and the
  // restart.
  EXPECT_EQ(TextTables::GetTextById("Settings"), "Ajustes");
}

TEST_F(LanguageTest, AStoredLanguageThatIsNoneGivesWayToTheDevices) {
  profile.systemLanguage = SystemLanguage::French;
  // A name that is no language, a number that is none, and a number too large for 32 bits.
  for (const char* stored : {"klingon", "4242", "99999999999"}) {
    SaveStore::SetString("Language", stored);
    Launch();
    EXPECT_NE(TakeErrors(), "");
    EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::French) << stored;
    EXPECT_EQ(TextTables::GetTextById(TextId::Quit), "Quitter");
  }
}

TEST_F(LanguageTest, AMissingTableLeavesTheScreensWithText) {
  // French is listed, but its table does not exist.
  WriteResource("text/languages.csv", "id,table,name\n1002,english,English\n1009,lost,Français");
  profile.systemLanguage = SystemLanguage::French;
  Launch();
  EXPECT_NE(TakeErrors().find("text/tables/lost"), std::string::npos);
  TextTables::LoadLanguage(LanguageId::French);
  EXPECT_NE(TakeErrors(), "");
  // With the French table failing at launch and again on request, the English text stays in place,
  // so the screens are not blank.
  EXPECT_EQ(TextTables::GetTextById(TextId::Quit), "Quit");
}

TEST_F(LanguageTest, ARowThatIsNoLanguageCostsOnlyItself) {
  // One row has a word for its id and one has none. Both are left out, and the rows around them
  // still load, French after the bad one included.
  WriteResource("text/languages.csv",
                "id,table,name\n1002,english,English\nklingon,english,tlhIngan\n"
                "1009,french,Français\n,french,nameless");
  profile.systemLanguage = SystemLanguage::French;
  Launch();
  const std::string errors = TakeErrors();
  EXPECT_NE(errors.find("'klingon'"), std::string::npos) << errors;
  EXPECT_EQ(TextTables::Languages().size(), 2u);
  EXPECT_EQ(TextTables::GetTextById(TextId::Quit), "Quitter");
  GameSettings::SetLanguage(LanguageId::English);
  EXPECT_EQ(TextTables::GetTextById(TextId::Quit), "Quit");
}

TEST_F(LanguageTest, LooksUpTexts) {
  WriteResource("text/tables/english.csv", "id,text\nkite,a{br}b{comma}c\n,nameless");
  Launch();
  // The marks in braces are replaced: {br} by a line break and {comma} by a comma with a space
  // after it.
  EXPECT_EQ(TextTables::GetText("kite"), "a\nb, c");
  EXPECT_EQ(TextTables::GetText(""), "");
  // A missing key gives no value, which differs from the empty text for an empty key. By id, an
  // unknown number gives an empty text but an unknown name throws.
  EXPECT_EQ(TextTables::GetText("absent"), std::nullopt);
  EXPECT_EQ(TextTables::GetTextById(999), "");
  EXPECT_THROW(TextTables::GetTextById("NoSuchMember"), std::invalid_argument);

  Spawn("components: {LocalizationManager: {}}");
  // The english table written above has no "title", so the manager takes this text from elsewhere.
  EXPECT_EQ(LocalizationManager::Instance->Get("title"), "Throughline");
}

TEST_F(LanguageTest, EnabledTextsFollowTheLanguage) {
  Launch();
  const auto make = [this](const std::string& components) {
    return Spawn("{rect: {}, components: {" + components + "}}");
  };
  // The four kinds of text component are reached through the same base, TextBlock, and must behave
  // alike.
  for (const std::string kind : {"Text", "TextMesh", "TextMeshPro", "TextMeshProUGUI"}) {
    GameSettings::SetLanguage(LanguageId::English);
    const Ref<GameObject> object = make(kind + ": {}, LocalizedText: {Key: Back}");
    const Ref<TextBlock> block = object->GetComponent<TextBlock>();
    EXPECT_EQ(block->text, "Back") << kind;

    GameSettings::SetLanguage(LanguageId::Japanese);
    EXPECT_EQ(block->text, "戻る");
    EXPECT_EQ(block->font, Resources::Load<Font>("fonts/japanese"));

    object->SetActive(false);
    GameSettings::SetLanguage(LanguageId::German);
    // A disabled text misses the change and keeps its Japanese; enabling it brings it up to date
    // without another change of language.
    EXPECT_EQ(block->text, "戻る");
    object->SetActive(true);
    EXPECT_EQ(block->text, "Zurück");
  }

  // Without a key the text is left alone. Korean is listed twice, and the later value, 2, applies.
  const Ref<TextBlock> keyless = make(R"(TextMeshProUGUI: {text: mine}, LocalizedText: {},
      LocalizedTmpValue: {Pairs: [{language: Korean, value: 1}, {language: Korean, value: 2}]})")
                                     ->GetComponent<TextBlock>();
  GameSettings::SetLanguage(LanguageId::Korean);
  GameSettings::SetLanguage(LanguageId::French);
  EXPECT_EQ(keyless->text, "mine");
  // French has no pair, so the Korean spacing remains.
  EXPECT_EQ(keyless->lineSpacing, 2);
}

TEST_F(LanguageTest, OnlyChineseHasSkinsOfItsOwn) {
  WriteResource("sign.yaml",
                "{bones: {root: {}}, slots: {}, skins: {ChineseTraditional: {}, English: {}}}");
  Launch();
  const Ref<SkeletonGraphic> sign =
      Spawn(
          "{rect: {}, components: {SkeletonGraphic: {skeletonDataAsset: sign}, LocalizedSkin: {}}}")
          ->GetComponent<SkeletonGraphic>();
  GameSettings::SetLanguage(LanguageId::ChineseTraditional);
  EXPECT_EQ(sign->GetSkeleton()->SkinName(), "ChineseTraditional");
  // Japanese has no skin in the file, and the English one takes its place.
  GameSettings::SetLanguage(LanguageId::Japanese);
  EXPECT_EQ(sign->GetSkeleton()->SkinName(), "English");
}

TEST_F(LanguageTest, ALabelTakesItsLayoutAlignmentAndColours) {
  WriteResource("text/label_layouts.yaml", "Records: [{name: kite, y: 2, width: 3, height: 4}]");
  Launch();
  TextLabel label;
  // Before Create there is no object behind the label, and reading from it gives zero rather than
  // failing.
  EXPECT_EQ(label.GetLocalScale(), Vector3::kZero);

  label.Create(GameObject::Create("Card")->transform);
  label.ApplyLayout("kite");
  // An unknown layout changes nothing, so the values of "kite" still stand; x, which the record
  // omits, is 0.
  label.ApplyLayout("absent");
  EXPECT_EQ(label.GetLocalPosition(), Vector3(0, 2, 0));
  EXPECT_EQ(label.GetSize(), (Vector2{3, 4}));

  // The alignment mark is taken out of the text, colour marks become rich text tags, and the
  // unfinished one at the end stays as written.
  label.SetText("[left]a [#D1495B]red[#] thread [#");
  EXPECT_EQ(label.Label()->text, "a <color=#D1495B>red</color> thread [#");
  EXPECT_EQ(label.Label()->alignment, TextAlignmentOptions::Left);
  label.SetText("plain");
  // The alignment belongs to one text: without a mark the next goes back to the centre.
  EXPECT_EQ(label.Label()->alignment, TextAlignmentOptions::Center);

  label.PrefabPath = "app/font_table";
  // Launch instantiates this very prefab, so it can be loaded, yet Create refuses it.
  EXPECT_THROW(label.Create({}), DataError);
}

}  // namespace
}  // namespace tl
