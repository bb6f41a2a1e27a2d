// The native methods of com.lanternfox.Tovalune.Tovalune, and all that the library exports.

#include <jni.h>

#include <cstdlib>

#include "app/AppDelegate.hpp"
#include "app/host/JavaHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/UserFolder.hpp"
#include "entry/Scenes.hpp"

namespace tovalune {
namespace {

ScreenReport reportedScreen;

AppDelegate startHook(Host& host) {
  logDebug("main", __func__);
  return {reportedScreen, host, allScenes()};
}

}  // namespace

/// Only the last report before the launch has an effect.
extern "C" JNIEXPORT void JNICALL Java_com_lanternfox_Tovalune_Tovalune_sendScreenSize(
    JNIEnv* /*env*/, jobject /*activity*/, jfloat width, jfloat height, jint phoneType,
    jfloat adPixel) {
  reportedScreen = {width, height, phoneType, adPixel};
}

/// Runs the app on the calling thread until its window is closed, and gives an exit status.
extern "C" JNIEXPORT jint JNICALL Java_com_lanternfox_Tovalune_Tovalune_runEngine(
    JNIEnv* env, jobject /*activity*/, jstring assetFolder) {
  const std::optional<std::string> assets = utf8Of(*env, assetFolder);
  if (!assets) return EXIT_FAILURE;

  JavaHost host(*env);
  AppDelegate app = startHook(host);
  const auto engine = Engine::start(app, app.engineConfig(*assets, userDataFolder("Tovalune")));
  if (!engine) return EXIT_FAILURE;
  engine->run();
  return EXIT_SUCCESS;
}

}  // namespace tovalune
