/*
 * Runs the registered script on a fiber, up to its next wait for each runScript, and answers the
 * natives it calls. A native call takes three steps that share one pending call: nativeInit picks
 * the native and empties the call, nativePush64 adds the arguments, and nativeCall checks, records
 * and runs it. scriptWait hands control back to runScript. An exception that ends the script is
 * carried over in script.fault and thrown again on the game's side.
 */
#include "standin/loader.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "host/loader.h"
#include "standin/fiber.h"
#include "standin/native_table.h"
#include "standin/natives.h"
#include "standin/world.h"

namespace standin {

bool insideNative = false;

namespace {

// Beyond these the player would be looking at a frozen menu, or a frozen game.
constexpr int maxWaitsInOnePass = 1000;
constexpr int maxCallsInOneFrame = 5'000'000;

struct Unwind {};

struct Script {
  ScriptEntry entry = nullptr;
  bool started = false;
  // True just while the script's fiber has control; scriptWait reads it to choose between
  // switching fibers and advancing the world itself.
  bool running = false;
  bool ended = false;
  bool unwinding = false;
  std::uint32_t wakeTime = 0;
  // Reset by natives that show progress, not by a new frame, so a loop that merely waits reaches
  // the limit.
  int waitsInThisPass = 0;
  int callsInThisFrame = 0;
  std::exception_ptr fault;
};

struct Native {
  NativeSignature signature;
  Behaviour behaviour = nullptr;
  bool showsProgress = false;
};

Script script;
KeyboardHandler keyboardHandler = nullptr;
const Native* native = nullptr;
Call call;

std::unordered_map<std::uint64_t, Native> indexNatives() {
  std::unordered_map<std::uint64_t, Native> index;
  std::size_t matched = 0;
  for (const NativeSignature& signature : nativeTable()) {
    Native& entry = index[signature.hash] = {signature};
    // The first opens every pass of the frame loop; the second ends the wait for one of many bodyguards.
    entry.showsProgress = signature.name == "GET_SCREEN_RESOLUTION" || signature.name == "CREATE_PED";
    if (const auto found = nativeBehaviours().find(signature.name); found != nativeBehaviours().end()) {
      entry.behaviour = found->second;
      ++matched;
    } else if (signature.result != '-') {
      throw Fault("the stand-in has no answer for " + std::string(signature.name));
    }
  }
  // A misspelt name among the behaviours matches nothing in the table, which leaves the count
  // short.
  if (matched != nativeBehaviours().size()) throw Fault("the stand-in has a behaviour for no native");
  return index;
}

const std::unordered_map<std::uint64_t, Native> natives = indexNatives();

void checkArguments() {
  const NativeSignature& signature = native->signature;
  const auto fail = [&](const char* what) { throw Fault(std::string(signature.name) + ": " + what); };
  if (call.count != signature.parameters.size()) fail("wrong number of arguments");
  for (std::size_t i = 0; i < call.count; ++i) {
    const char kind = signature.parameters[i];
    const bool isPointer = kind == 's' || kind == 'p' || kind == 'E';
    if (isPointer && call.slots[i] < 0x10000) fail("not a pointer");
    // An int of -1 pushed with its sign extended fills all 64 bits and fails here; as 0xFFFFFFFF
    // it passes.
    if (!isPointer && call.slots[i] > UINT32_MAX) fail("a 32-bit argument has bits above it");
    const Entity entity = kind == 'e' ? call.integer(i) : kind == 'E' ? call.out<Entity>(i) : 0;
    if (entity > 0 && entity < world.firstHandleOfSave) fail("a handle from before the save was loaded");
  }
}

std::string describeArgument(char kind, std::size_t index) {
  if (kind == 's') return '"' + std::string(call.text(index)) + '"';
  if (kind == 'p' || kind == 'E') return "&";
  if (kind == 'h') return nameOf(call.hash(index));
  if (kind != 'f') return std::to_string(call.integer(index));
  char text[32];
  std::snprintf(text, sizeof text, "%g", call.real(index) + 0.0);  // adding 0 turns -0 into 0
  return text;
}

std::string describeCall() {
  std::string text = std::string(native->signature.name) + '(';
  for (std::size_t i = 0; i < call.count; ++i)
    text += (i > 0 ? ", " : "") + describeArgument(native->signature.parameters[i], i);
  return text + ')';
}

// No exception may leave a fiber, so whatever ends the script is caught and kept for runScript.
// The last switch is final: once ended is set, nothing resumes this fiber.
void scriptFiber() {
  try {
    script.entry();
    throw Fault("the script entry returned");
  } catch (const Unwind&) {
  } catch (...) {
    script.fault = std::current_exception();
  }
  script.ended = true;
  // A native that threw never got to clear this itself.
  insideNative = false;
  leaveFiber();
}

void resumeScript() {
  script.running = true;
  enterFiber();
  script.running = false;
}

// The signed difference survives the clock's wrap: with a wake time of 0xFFFFFFFB and a tick count
// of 5 it is 10, so the wait is over.
bool isWaitOver() { return static_cast<std::int32_t>(world.tickCount - script.wakeTime) >= 0; }

}  // namespace

bool isScriptRegistered() { return script.entry != nullptr; }

bool isKeyboardHandlerRegistered() { return keyboardHandler != nullptr; }

void runScript() {
  if (script.entry == nullptr || script.ended) throw Fault("no script is running");
  if (script.started && !isWaitOver()) return;
  if (!std::exchange(script.started, true)) createFiber(scriptFiber);
  resumeScript();
  if (script.fault) std::rethrow_exception(std::exchange(script.fault, nullptr));
}

void abandonScript() {
  if (script.started) destroyFiber();
  // Keeps the entry but clears started, which makes the next runScript create a new fiber.
  script = {.entry = script.entry};
}

// Resumes the script inside scriptWait, which then throws Unwind through the script's frames to
// scriptFiber.
void unwindScript() {
  script.unwinding = true;
  if (script.started && !script.ended) resumeScript();
}

void sendKey(std::uint32_t key, bool released) {
  if (keyboardHandler != nullptr) keyboardHandler(key, 1, 0, false, false, released, released);
}

}  // namespace standin

using namespace standin;

void scriptRegister(void* /*module*/, ScriptEntry entry) { script = {.entry = entry}; }

void scriptUnregister(ScriptEntry entry) {
  if (entry != script.entry) return;
  abandonScript();
  script.entry = nullptr;
}

void keyboardHandlerRegister(KeyboardHandler handler) { keyboardHandler = handler; }

void keyboardHandlerUnregister(KeyboardHandler handler) {
  if (handler == keyboardHandler) keyboardHandler = nullptr;
}

void scriptWait(std::uint32_t milliseconds) {
  if (++script.waitsInThisPass > maxWaitsInOnePass) throw Fault("the script waits without end");
  if (world.recording) world.calls.push_back("WAIT(" + std::to_string(milliseconds) + ')');
  script.callsInThisFrame = 0;
  script.wakeTime = world.tickCount + milliseconds;
  if (script.running) {
    leaveFiber();
    if (script.unwinding) throw Unwind();
  } else {
    // A test called into the plugin directly: the frames pass right here.
    do {
      // Runs at least once, so even a wait of 0 lets a frame pass.
      advanceWorld();
    } while (!isWaitOver());
  }
}

void nativeInit(std::uint64_t hash) {
  const auto found = natives.find(hash);
  if (found == natives.end()) throw Fault("unknown native " + std::to_string(hash));
  native = &found->second;
  call.count = 0;
}

void nativePush64(std::uint64_t slot) { call.slots.at(call.count++) = slot; }

std::uint64_t* nativeCall() {
  if (++script.callsInThisFrame > maxCallsInOneFrame) throw Fault("the script never lets the frame end");
  checkArguments();
  insideNative = true;
  ++world.callCount;
  if (native->showsProgress) script.waitsInThisPass = 0;
  if (world.recording) world.calls.push_back(describeCall());
  if (native->behaviour != nullptr) native->behaviour(call);
  insideNative = false;
  // Points into the shared call, so the next native that gives a result overwrites it.
  return call.result.data();
}
