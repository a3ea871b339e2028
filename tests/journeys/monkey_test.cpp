// A seeded monkey plays the shipped game. THROUGHLINE_MONKEY_SEED and THROUGHLINE_MONKEY_EVENTS
// choose the run; a failure names the seed and the event, and the same two replay it.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "engine/assets/resource_file.h"
#include "engine/core/application.h"
#include "engine/core/counted.h"
#include "engine/core/screen.h"
#include "engine/input/base_raycaster.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/windows/window_manager.h"
#include "game/board/level_controller.h"
#include "game/board/level_file_loader.h"
#include "game/board/progress_data.h"
#include "game/cards/card.h"
#include "game/flow/level_flow_manager.h"
#include "regulation/anti_addiction_prefs.h"
#include "tests/journeys/player.h"

namespace tl {
namespace {

// An unset or empty variable gives `otherwise`. Anything else must be a whole decimal number of
// zero or more: strtol stops at the first character it can't use, so for "12x" `*end` is 'x' and
// the call throws rather than running with 12.
long FromEnvironment(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  if (!text || !*text) return otherwise;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end || value < 0) throw std::invalid_argument(fmt::format("{}={} is no count", name, text));
  return value;
}

/// What must never go backwards but by a confirmed new game.
struct Progress {
  // The highest level index open without a gap above index 0, which is taken as open and not asked
  // about. With 1 and 2 unlocked and 3 locked it is 2.
  int unlocked = 0;
  std::vector<bool> solved = std::vector<bool>(ProgressData::levelCount);

  // Asks the live ProgressData afresh, so a caller must take its snapshot after the game has
  // loaded. The loop stops at the first locked level; the count can reach `levelCount` itself if
  // the index after the last level is unlocked too.
  static Progress Now() {
    Progress progress;
    const ProgressData& data = ProgressData::Instance();
    while (progress.unlocked < ProgressData::levelCount && data.IsUnlocked(progress.unlocked + 1)) {
      ++progress.unlocked;
    }
    for (int level = 0; level < ProgressData::levelCount; ++level) {
      progress.solved[level] = data.IsSolved(level);
    }
    return progress;
  }
  // Compares level by level, not by totals: losing level 2 while winning level 5 leaves the count
  // of solved levels as it was, but still fails here.
  bool Covers(const Progress& earlier) const {
    for (int level = 0; level < ProgressData::levelCount; ++level) {
      if (earlier.solved[level] && !solved[level]) return false;
    }
    return unlocked >= earlier.unlocked;
  }
  // The only state that CheckProgress accepts as the result of a new game; a partial loss does not
  // pass for one.
  bool IsFresh() const { return unlocked == 0 && std::ranges::count(solved, true) == 0; }
};

class Monkey : public Player {
 protected:
  // With the default of 150 events this makes one trip, after event 100.
  static constexpr long kEventsBetweenHomecomings = 100;
  static constexpr int kPointerEvents = 4;  // moves in a frame, about, of a violent drag

  /// From a game that has so many levels unlocked.
  void Play(int unlocked = 0);

 private:
  using Action = void (Monkey::*)();
  // Weights are relative and need not add up to 100. They come to 103 in Play, so "tap something
  // tappable", at 26, is chosen about one time in four.
  struct Choice {
    const char* name;
    int weight;
    Action action;
  };

  // What the monkey does; each leaves a few frames to the game.
  void TapAnywhere() { TapAt(AnyPoint()); }
  void TapSomethingTappable() { TapAt(SomethingTappable()); }
  void DoubleTap();
  void DragACard();
  void DragAnywhere() { Draw({PlanStroke(AnyPoint())}); }
  /// Two cards, or whatever is there, at once.
  void DragWithTwoFingers() {
    Draw({PlanStroke(SomethingTappable(), 0), PlanStroke(SomethingTappable(), 1)});
  }
  void Hurry();
  void Resize();
  void LoseFocus();
  void Relaunch();
  void SolveFromTheStart();
  void Idle() { Step(Between(30, 180)); }
  void TypeSomething();

  // How it does it.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  float Uniform(float low, float high) {
    return std::uniform_real_distribution(low, high)(random_);
  }
  bool OneIn(int n) { return Between(1, n) == 1; }
  /// A finger can press only inside the window, though a drag may leave it.
  Vector2 AnyPoint();
  static bool IsOnScreen(Vector2 point);
  Vector2 SomethingTappable();
  void Queue(InputEvent::Kind kind, Vector2 point, int finger = InputEvent::kMouse);
  void TapAt(Vector2 point);
  // One finger's drag, planned in full before it is pressed. `way` is the whole displacement in
  // pixels, and after move m the finger is at from + way * m / moves, so `moves` must be at least
  // 1.
  struct Stroke {
    int finger;
    Vector2 from, way;
    bool violent;
    int moves;
  };
  Stroke PlanStroke(Vector2 from, int finger = InputEvent::kMouse);
  void Draw(std::vector<Stroke> strokes);
  void LetTheGameRun();
  /// Whether the object of that name could be tapped within a second, and was.
  bool TapIfThere(const std::string& name);
  void RecoverFromAQuit();

  // What it checks.
  void CheckAll();
  void CheckCards();
  void CheckProgress();
  bool IsOnTheMenu();
  void GoHome();
  int CellsInLevelFile(const std::string& level, int id);

  // Source of every choice the monkey makes. One more or one fewer draw shifts all that follow, so
  // a change to any action makes an old seed play a different run. The standard distributions also
  // differ between library implementations, so a seed replays only with the same one.
  std::mt19937 random_;
  bool trace_ = false;
  long event_ = 0;
  std::deque<std::string> story_;  // the last few events, for the report
  // Progress at the last check, which the next check must cover. It drops back only through a
  // confirmed new game.
  Progress floor_;
  // Starts far above the limit of 5 in CheckProgress, so that before any press a reset counts as a
  // loss.
  int confirmPressedEventsAgo_ = 1000;  // a press on the new game's confirmation
  // Parsed level files by level name, kept because CheckCards asks for every card after every
  // event.
  std::map<std::string, CellArray> levelFiles_;
  // What the run came through, to show that it went somewhere.
  struct {
    int wins = 0, newGames = 0, relaunches = 0, quits = 0, homecomings = 0, highest = 0;
    std::set<std::string> screens;  // pages and windows
  } seen_;
};

// Runs the events in one loop: note what is about to happen, act, let frames pass, check. Checks
// report by throwing, from however deep, and the catch at the end turns that into a test failure
// with the seed, the event number and the latest story lines.
void Monkey::Play(int unlocked) {
  const long seed = FromEnvironment("THROUGHLINE_MONKEY_SEED", 1);
  const long events = FromEnvironment("THROUGHLINE_MONKEY_EVENTS", 150);
  trace_ = FromEnvironment("THROUGHLINE_MONKEY_TRACE", 0) != 0;  // every event, as it comes
  random_.seed(static_cast<unsigned>(seed));
  const Choice choices[] = {
      {"tap anywhere", 12, &Monkey::TapAnywhere},
      {"tap something tappable", 26, &Monkey::TapSomethingTappable},
      {"double tap", 8, &Monkey::DoubleTap},
      {"drag a card", 22, &Monkey::DragACard},
      {"drag anywhere", 6, &Monkey::DragAnywhere},
      {"drag with two fingers", 4, &Monkey::DragWithTwoFingers},
      {"hurry", 8, &Monkey::Hurry},
      {"resize", 3, &Monkey::Resize},
      {"lose focus or minimise", 3, &Monkey::LoseFocus},
      {"relaunch", 1, &Monkey::Relaunch},
      {"solve from the start", 6, &Monkey::SolveFromTheStart},
      {"idle", 2, &Monkey::Idle},
      {"type and press a key", 2, &Monkey::TypeSomething},
  };
  std::vector<int> weights;
  for (const Choice& choice : choices) weights.push_back(choice.weight);
  std::discrete_distribution<int> pick(weights.begin(), weights.end());

  unlocked == 0 ? Launch() : Unlock(unlocked);
  // The baseline for the first check. Without it, levels already solved at the start would be
  // counted as wins of this run.
  floor_ = Progress::Now();
  try {
    for (event_ = 1; event_ <= events; ++event_) {
      const Choice& choice = choices[pick(random_)];
      // Noted before the action runs, so that the last line of a failure's story is the event that
      // failed, with the page and windows as they were before it.
      story_.push_back(fmt::format("{}: {} on page {} with windows {}, level {}, unlocked {}",
                                   event_, choice.name, NameOf(WindowManager::CurrentPageId()),
                                   WindowManager::OpenWindowIds().size(), Level() + 1,
                                   floor_.unlocked + 1));
      if (story_.size() > 8) story_.pop_front();
      if (trace_) fmt::print("{}\n", story_.back());
      // Counted up before the action, so a press during this event leaves it at 0 for this event's
      // check.
      ++confirmPressedEventsAgo_;
      (this->*choice.action)();
      LetTheGameRun();
      CheckAll();
      if (event_ % kEventsBetweenHomecomings == 0) GoHome();
    }
    std::string screens;
    for (const std::string& name : seen_.screens) screens += " " + name;
    // `highest` is an index and the report counts from 1. The cap is for `unlocked` equal to
    // `levelCount`, which would otherwise name a level past the last.
    fmt::print("{}: {}, level {} reached, {}, {}, {}, {}; seen{}\n", Counted(events, "event"),
               Counted(seen_.wins, "win"), std::min(seen_.highest + 1, ProgressData::levelCount),
               Counted(seen_.newGames, "new game"),
               Counted(seen_.relaunches, "relaunch", "relaunches"), Counted(seen_.quits, "quit"),
               Counted(seen_.homecomings, "trip home", "trips home"), screens);
  } catch (const std::exception& error) {
    std::string story;
    for (const std::string& line : story_) story += "\n  " + line;
    FAIL() << "seed " << seed << ", event " << event_ << ": " << error.what()
           << "\nthe last events:" << story;
  }
}

// The upper bounds lie one pixel inside the window, so that IsOnScreen, which excludes the width
// and height themselves, accepts the point. The braces fix the order of the draws, x before y,
// which a replay relies on.
Vector2 Monkey::AnyPoint() {
  return {Uniform(0, static_cast<float>(Screen::Width()) - 1),
          Uniform(0, static_cast<float>(Screen::Height()) - 1)};
}

bool Monkey::IsOnScreen(Vector2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
         point.y < static_cast<float>(Screen::Height());
}

// Collects the point of each control that a finger would reach there, then of each card on the
// current board, and picks one with equal chance. It falls back on a random point when nothing is
// left. How many numbers it draws depends on what is on the screen.
Vector2 Monkey::SomethingTappable() {
  std::vector<Vector2> points;
  for (GameObject* object : ActiveObjects()) {
    const Ref<Selectable> control = object->GetComponent<Selectable>();
    if (!control || !control->IsInteractable()) continue;
    const Vector2 point = ScreenPointOf(object);
    const Ref<GameObject> top = BaseRaycaster::TopHit(point).gameObject;
    // The hit must be on the control or within it, such as on its label. A control with a window
    // in front of it is passed over.
    if (!top || !top->transform->IsChildOf(*object->transform)) continue;
    // A new game, or leaving the game, only now and then.
    const bool drastic = object->name == "Confirm" || object->name == "Quit" ||
                         object->name == "Leave" || object->name == "Disagree";
    // Drawn anew at each call: Confirm is a candidate one time in ten, the others one time in
    // four, and even then it must be picked from among all the points.
    if (drastic && !OneIn(object->name == "Confirm" ? 10 : 4)) continue;
    points.push_back(point);
  }
  if (const Ref<LevelController> board = LevelController::Current(); board && board->Grid()) {
    for (const Ref<Card>& card : FindObjectsOfType<Card>()) {
      // During a slide another board's cards may exist as well, and those are left out. No hit
      // test is made for cards, so the tap may land on a window that lies over one.
      if (card->grid == board->Grid()) points.push_back(PointOnCard(card->id));
    }
  }
  std::erase_if(points, [](Vector2 point) { return !IsOnScreen(point); });
  if (points.empty()) return AnyPoint();
  return points[Between(0, static_cast<int>(points.size()) - 1)];
}

// All presses of the monkey's own taps and strokes go through here, since this is where a press on
// the new game's confirmation is noticed. The hit test happens as the event is queued, so it sees
// the screen as it is before the game handles the press.
void Monkey::Queue(InputEvent::Kind kind, Vector2 point, int finger) {
  if (trace_ && kind != InputEvent::Kind::PointerMoved) {
    const Ref<GameObject> top = BaseRaycaster::TopHit(point).gameObject;
    fmt::print("  {} at {:.0f}, {:.0f} on {}\n",
               kind == InputEvent::Kind::PointerDown ? "press" : "release", point.x, point.y,
               top ? top->Path() : "nothing");
  }
  if (kind == InputEvent::Kind::PointerDown) {
    // Climbs from the object hit through its parents, as the hit may be on a child of the button.
    for (Ref<GameObject> top = BaseRaycaster::TopHit(point).gameObject; top;
         top = top->transform->Parent() ? top->transform->Parent()->gameObject : nullptr) {
      if (top->name == "Confirm" && WindowManager::IsWindowOpen(WindowId::ConfirmNewGame)) {
        confirmPressedEventsAgo_ = 0;
      }
    }
  }
  input.queue.push_back({kind, point, finger});
}

// In two taps of three, press and release are both queued before the next frame. Otherwise 1 to 12
// frames pass in between, in which the game may move or remove what was pressed.
void Monkey::TapAt(Vector2 point) {
  Queue(InputEvent::Kind::PointerDown, point);
  if (OneIn(3)) Step(Between(1, 12));  // a slow finger
  Queue(InputEvent::Kind::PointerUp, point);
  Step();
}

// The second tap goes to the same point whatever the first one did, so it may strike something
// that has just appeared there.
void Monkey::DoubleTap() {
  const Vector2 point = OneIn(3) ? AnyPoint() : SomethingTappable();
  TapAt(point);
  Step(Between(0, 8));
  TapAt(point);
}

void Monkey::DragACard() {
  const Ref<LevelController> board = LevelController::Current();
  // Between boards there may be no board, grid or cells to drag on; the event is then spent on a
  // drag from anywhere.
  if (!board || !board->Grid() || !board->Grid()->Cells()) return DragAnywhere();
  std::vector<int> ids;
  for (const Ref<Card>& card : FindObjectsOfType<Card>()) {
    if (card->grid == board->Grid()) ids.push_back(card->id);
  }
  if (ids.empty()) return DragAnywhere();
  Draw({PlanStroke(PointOnCard(ids[Between(0, static_cast<int>(ids.size()) - 1)]))});
}

Monkey::Stroke Monkey::PlanStroke(Vector2 from, int finger) {
  // Mostly a cell or a few, at a hand's pace; sometimes across the screen in a frame or two.
  const bool violent = OneIn(6);
  const float reach = violent ? 30 : Uniform(0.1f, 5);
  // PointAt turns board units into pixels, so a stroke keeps its size in cells whatever the window
  // size. If a unit is 50 pixels wide, a reach of 5 gives up to 250 pixels either way on each
  // axis, and a violent reach of 30 up to 1500, which may end outside the window.
  const Vector2 way =
      Vector2{Uniform(-1, 1), Uniform(-1, 1)} * (PointAt({reach, 0}) - PointAt({0, 0})).x;
  return {finger, from, way, violent, violent ? Between(1, 2) : Between(1, 24)};
}

// Presses the fingers one after another, moves them in turn, then lifts them in random order. A
// finger with fewer moves rests at its end while others go on: with 2 and 5 moves the loop runs
// five times and the first finger sends nothing after the second. `strokes` is taken by value
// because the lifting order shuffles it.
void Monkey::Draw(std::vector<Stroke> strokes) {
  for (const Stroke& stroke : strokes) {
    Queue(InputEvent::Kind::PointerDown, stroke.from, stroke.finger);
    Step(Between(0, 2));
  }
  const bool violent = std::ranges::any_of(strokes, &Stroke::violent);
  for (int move = 1; std::ranges::any_of(strokes, [&](const Stroke& s) { return move <= s.moves; });
       ++move) {
    for (const Stroke& stroke : strokes) {
      if (move > stroke.moves) continue;
      const float done = static_cast<float>(move) / static_cast<float>(stroke.moves);
      Queue(InputEvent::Kind::PointerMoved, stroke.from + stroke.way * done, stroke.finger);
    }
    // At a calm pace each round of moves gets at least one frame. If any stroke is violent, most
    // rounds get none, so that several moves reach the game in one frame.
    if (!violent || OneIn(kPointerEvents)) Step(Between(violent ? 0 : 1, 2));
    // The strokes keep the pixel positions planned for the old window, so after a resize the drag
    // goes on at points that now mean other places on the board.
    if (OneIn(40)) OneIn(2) ? Resize() : LoseFocus();  // in the middle of the drag
  }
  if (OneIn(5)) Step(Between(1, 60));  // held still
  std::shuffle(strokes.begin(), strokes.end(), random_);
  for (const Stroke& stroke : strokes) {
    // The same point as the last move, where `done` is 1, so lifting adds no motion of its own.
    Queue(InputEvent::Kind::PointerUp, stroke.from + stroke.way, stroke.finger);
    Step(Between(0, 3));
  }
  Step();
}

void Monkey::Hurry() {
  // Something that starts a change, and whatever comes to hand while it runs.
  TapSomethingTappable();
  // Two to six deeds follow with no check between them; CheckAll sees only where they led.
  for (int deed = Between(2, 6); deed > 0; --deed) {
    Step(Between(0, 20));
    switch (Between(0, 3)) {
      case 0:
        TapSomethingTappable();
        break;
      case 1:
        DragACard();
        break;
      case 2:
        TapAnywhere();
        break;
      default:
        DoubleTap();
    }
  }
}

void Monkey::Resize() {
  constexpr std::pair<int, int> kSizes[] = {{1920, 1080}, {1280, 720},  {1024, 768},  {2340, 1080},
                                            {800, 600},   {2560, 1080}, {1080, 1920}, {640, 360}};
  const auto [width, height] = kSizes[Between(0, static_cast<int>(std::size(kSizes)) - 1)];
  // Takes effect for every later point, as AnyPoint and IsOnScreen ask Screen for its size at each
  // call.
  Screen::SetSize(width, height);
  Step();
}

void Monkey::LoseFocus() {
  // No release is queued for this press here, so half the time the focus goes while a finger is
  // down.
  if (OneIn(2)) Queue(InputEvent::Kind::PointerDown, SomethingTappable());
  Step();
  if (OneIn(2)) {
    run->LoseFocus();
    Step(Between(0, 30));
    return;
  }
  // Minimised: no frame runs until the window is back.
  run->SetPaused(true);
  // Up to 30 frames' worth of time passes without a Step, as it would for a window that is down on
  // the taskbar.
  clock.Advance(Between(0, 30) * kFrameSeconds);
  run->SetPaused(false);
}

// `floor_` is kept across the launch, so the check that follows demands that what the game loads
// covers all that was reached before it.
void Monkey::Relaunch() {
  ++seen_.relaunches;
  Launch();
  CheckProgress();
}

// The first launch gives a running game whose stored time can be cleared; the second starts with
// it cleared. The qualified call reaches the base class's version and leaves the tally alone, so a
// quit adds one to `quits` and one to `relaunches`.
void Monkey::RecoverFromAQuit() {
  ++seen_.quits;
  // A guest who has used up the time may come back only as somebody new.
  Player::Relaunch();
  AntiAddictionPrefs::GuestPlayedSeconds.Set(0);
  AntiAddictionPrefs::Save();
  Relaunch();
}

// Restarts the level by its menu and then drags the cards through the known solution, which random
// drags would hardly ever find. It gives up quietly at any step the game doesn't allow, since an
// interrupted attempt is as good an event as a finished one.
void Monkey::SolveFromTheStart() {
  if (!CanTap("Menu") || !LevelFlowManager::Instance()->IsReady() || IsSolved())
    return TapAnywhere();
  if (!TapIfThere("Menu") || !TapIfThere("Restart")) return;
  Step(Between(1, 60));
  // Asked again because the frames just stepped may have brought up a window or begun a change of
  // board.
  if (!CanTap("Menu") || !LevelFlowManager::Instance()->IsReady()) return;
  // Another window may cover the board on the way, and then the moves go nowhere.
  for (const Move& move : Solution()) {
    // The board may be gone in the middle of the moves, and then there is no card to drag.
    if (!LevelController::FindCard(move.card)) return;
    DragCard(move.card, move.steps);
  }
}

void Monkey::TypeSomething() {
  static const char* const kTexts[] = {"测试", "7", "110000199001010005", "x", "😀", ""};
  TapSomethingTappable();
  // 5 is the last index of `kTexts` and must grow along with it.
  input.queue.push_back({.kind = InputEvent::Kind::Text, .text = kTexts[Between(0, 5)]});
  constexpr KeyCode kKeys[] = {KeyCode::Return,    KeyCode::Escape,    KeyCode::Tab,
                               KeyCode::Backspace, KeyCode::LeftArrow, KeyCode::DownArrow};
  const KeyCode key = kKeys[Between(0, static_cast<int>(std::size(kKeys)) - 1)];
  input.queue.push_back({.kind = InputEvent::Kind::KeyDown, .key = key});
  // Key down and key up are queued together, so no frame runs between them.
  input.queue.push_back({.kind = InputEvent::Kind::KeyUp, .key = key});
  Step();
}

// Of 100 events about 80 leave at most 2 frames, so that the next one strikes in the middle of
// animations; 17 leave 3 to 30, and 3 leave 60 to 180, long enough for things to settle.
void Monkey::LetTheGameRun() {
  const int roll = Between(1, 100);
  Step(roll <= 80 ? Between(0, 2) : roll <= 97 ? Between(3, 30) : Between(60, 180));
}

bool Monkey::TapIfThere(const std::string& name) {
  // As a player would, but without waiting long: a window that comes up may cover it for good.
  constexpr int kPatience = 60;
  Vector2 point{-1, -1};
  for (int frame = 0; frame < kPatience; ++frame, Step()) {
    const Ref<GameObject> object = Tappable(name);
    // Taps only once the object is found at the same point twice, so that a button still sliding
    // in isn't missed. `exchange` stores the new point and gives back the old: with a button at
    // 100, 50 the first look compares -1, -1 with it and waits, the second compares 100, 50 and
    // taps.
    if (object && std::exchange(point, ScreenPointOf(object)) == ScreenPointOf(object)) {
      // This does not pass through Monkey's Queue, so a press on the new game's confirmation made
      // here would not be noted, and the reset would be taken for lost progress.
      EngineTest::Tap(point);
      Step(2);
      return true;
    }
  }
  return false;
}

// Errors come first, as they tell more than the broken state they may leave. A game that is
// quitting is relaunched before the rest, so that cards and progress are read from a running one.
void Monkey::CheckAll() {
  if (!log.errors.empty()) throw std::runtime_error("an error was logged: " + TakeErrors());
  if (Application::IsQuitting()) RecoverFromAQuit();
  CheckCards();
  CheckProgress();
}

void Monkey::CheckCards() {
  for (const Ref<LevelController>& board : FindObjectsOfType<LevelController>()) {
    if (!ProgressData::Instance().IsUnlocked(board->LevelIndex())) {
      throw std::runtime_error(
          fmt::format("level {} is played but locked", board->LevelIndex() + 1));
    }
    // A solved board shows what was saved of it.
    const bool still = std::ranges::none_of(FindObjectsOfType<Card>(), &Card::IsMoving);
    // Compared only when the current board is at rest: while cards move or boards change, the grid
    // and the save need not agree yet.
    if (board == LevelController::Current() && board->IsSolved() && still &&
        LevelFlowManager::Instance()->IsReady() && board->Grid()->Cells() &&
        ProgressData::Instance().SavedGrid(board->LevelIndex()) != board->Grid()->cells) {
      throw std::runtime_error(
          fmt::format("level {} is solved, but not as saved", board->LevelIndex() + 1));
    }
  }
  for (const Ref<Card>& card : FindObjectsOfType<Card>()) {
    const LevelGrid& grid = *card->grid;
    if (!grid.Cells()) continue;
    const std::size_t held = grid.cells.CellsOf(card->id).size();
    const auto where = [&] { return fmt::format("card {} of {}", card->id, grid.levelName); };
    // Three counts must agree: the cells the grid gives the card, the blocks it is drawn with, and
    // its cells in the level file. Moving a card changes where its cells are but not how many, so
    // this holds in the middle of a drag too.
    if (held != card->blocks.size() ||
        static_cast<int>(held) != CellsInLevelFile(grid.levelName, card->id)) {
      throw std::runtime_error(
          fmt::format("{} holds {} cells and has {} blocks", where(), held, card->blocks.size()));
    }
    // Cards glide in while boards slide, and glide to a cell after a drop.
    const Ref<LevelController> board = LevelController::Current();
    const bool settled = LevelFlowManager::Instance()->IsReady() && board &&
                         board->Grid() == card->grid && !card->IsMoving() && !card->IsHighlighted();
    if (!settled) continue;
    const Vector3 place = card->transform->LocalPosition();
    // Exact comparison is meant: a settled card must sit on whole numbers, so even a small
    // remainder of a glide is reported.
    if (place.x != std::round(place.x) || place.y != std::round(place.y)) {
      throw std::runtime_error(
          fmt::format("{} rests between cells at {}, {}", where(), place.x, place.y));
    }
    for (const Ref<Block>& block : card->blocks) {
      // A block's cell is its offset in the card plus the card's place: offset 1 on a card at 2 is
      // column 3, where the grid must hold this card's id. Contains is asked first, so that a
      // block off the grid is reported instead of looked up.
      const int x = Mathf::ToInt(block->cellX + place.x), y = Mathf::ToInt(block->cellY + place.y);
      if (!grid.cells.Contains(x, y) || grid.cells.At(x, y) != card->id) {
        throw std::runtime_error(
            fmt::format("{} lies on {}, {}, which the grid does not give it", where(), x, y));
      }
    }
  }
}

// Reads the project's own level file rather than the grid in play, so a cell lost while loading or
// playing can't hide by being missing from both sides.
int Monkey::CellsInLevelFile(const std::string& level, int id) {
  auto known = levelFiles_.find(level);
  if (known == levelFiles_.end()) {
    const std::string path = PROJECT_ROOT "/resources/levels/" + level + ".txt";
    known =
        levelFiles_.emplace(level, LevelFileLoader::ParseCells(ReadWholeFile(path).value())).first;
  }
  return static_cast<int>(known->second.CellsOf(id).size());
}

void Monkey::CheckProgress() {
  const Progress now = Progress::Now();
  if (!now.Covers(floor_)) {
    // A press during event 10 excuses a reset up to event 15, which leaves time for the window to
    // close and the game to start over. Even then nothing but an entirely fresh progress passes.
    if (confirmPressedEventsAgo_ > 5 || !now.IsFresh()) {
      throw std::runtime_error(
          fmt::format("progress went from {} unlocked to {}", floor_.unlocked, now.unlocked));
    }
  }
  // Reached with less than the floor only after a confirmed reset. A new game begun with nothing
  // won or unlocked changes nothing here and isn't counted.
  if (!now.Covers(floor_)) ++seen_.newGames;
  // After a reset the old count is left out: going from 3 solved to 0 adds 0, not -3, while 3 to 4
  // adds 1.
  seen_.wins +=
      static_cast<int>(std::ranges::count(now.solved, true) -
                       (now.Covers(floor_) ? std::ranges::count(floor_.solved, true) : 0));
  seen_.highest = std::max(seen_.highest, now.unlocked);
  seen_.screens.insert(std::string(NameOf(WindowManager::CurrentPageId())));
  seen_.screens.insert(std::string(NameOf(WindowManager::TopWindowId())));
  // Comes last, as everything above compares with the previous check.
  floor_ = now;
}

bool Monkey::IsOnTheMenu() {
  return WindowManager::CurrentPageId() == WindowId::MainPage &&
         WindowManager::OpenWindowIds().empty() && CanTap("NewGame");
}

void Monkey::GoHome() {
  // The way a player would take: close what is open, then leave the board by its menu.
  constexpr int kPatience = 40;
  // Up to 40 rounds, each of at most one tap on a button and then 30 frames, with the full checks
  // after each. A game that can't be led back to its menu in that time fails the run.
  for (int attempt = 0; attempt < kPatience; ++attempt) {
    if (Application::IsQuitting()) RecoverFromAQuit();
    if (IsOnTheMenu()) {
      ++seen_.homecomings;
      return CheckAll();
    }
    // Tapped only while it is off, since a second tap would switch it off again.
    if (CanTap("Accept") && !GameObject::Find("Accept")->GetComponent<Toggle>()->IsOn()) {
      TapIfThere("Accept");
    }
    bool tapped = false;
    // The order is the priority: only the first name that can be tapped is tried in a round, so
    // Menu is opened only when none of the others can be tapped.
    for (const char* name : {"Understood", "Guest", "Agree", "Close", "Cancel", "Home", "Menu"}) {
      if (CanTap(name)) {
        tapped = TapIfThere(name);
        break;
      }
    }
    // With none of those buttons to tap on the story page, a tap in the middle moves it on.
    if (!tapped && WindowManager::CurrentPageId() == WindowId::StoryPage) {
      TapAt({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
    }
    Step(30);
    CheckAll();
  }
  throw std::runtime_error(fmt::format("the menu could not be reached from page {}, windows {}",
                                       NameOf(WindowManager::CurrentPageId()),
                                       WindowManager::OpenWindowIds().size()));
}

TEST_F(Monkey, PlaysOnTheDesktop) { Play(); }

// Starts with the last level's index unlocked, which a run of this length would hardly reach from
// the beginning.
TEST_F(Monkey, PlaysTheLastBoardsAndTheEnding) { Play(ProgressData::levelCount - 1); }

TEST_F(Monkey, PlaysAsAChineseIPhone) {
  // The profile and the web answer must be in place before Play, which launches the game.
  profile.platform = RuntimePlatform::IPhonePlayer;
  profile.systemLanguage = SystemLanguage::ChineseSimplified;
  web.answers["https://holiday.invalid"] = "0";
  Play();
}

}  // namespace
}  // namespace tl
