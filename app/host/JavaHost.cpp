/*
 * Carries the app's requests to the Java host class through JNI. Commands go through callActivity,
 * which asks the class for its activity object and then calls a method on that, while getPath
 * calls the class directly. Each result is checked before the next step uses it, so a failed
 * lookup ends the request quietly. Text crosses as byte arrays that Java's String converts, and
 * own() wraps returned references so that each is released when its scope ends.
 */
#include "app/host/JavaHost.hpp"

#include <memory>

namespace tovalune {
namespace {

// unique_ptr doesn't call its deleter for null, so an empty LocalRef can do without an
// environment.
struct Release {
  JNIEnv* env;

  void operator()(jobject object) const { env->DeleteLocalRef(object); }
};

// JNI handles are pointers already, so the pointer is stripped here for unique_ptr to add it
// again.
template <class Handle>
using LocalRef = std::unique_ptr<std::remove_pointer_t<Handle>, Release>;

// Says whether the last call threw.
bool clearException(JNIEnv& env) {
  const bool threw = env.ExceptionCheck() == JNI_TRUE;
  if (threw) env.ExceptionClear();
  return threw;
}

// Takes over what a call returned; empty if it threw.
template <class Handle>
LocalRef<Handle> own(JNIEnv& env, Handle result) {
  // The exception has to be cleared at once, since most JNI calls aren't allowed while one is
  // pending.
  return {clearException(env) ? nullptr : result, {&env}};
}

LocalRef<jobject> callStatic(JNIEnv& env, const char* className, const char* method,
                             const char* signature) {
  const auto type = own(env, env.FindClass(className));
  if (!type) return {};
  jmethodID id = env.GetStaticMethodID(type.get(), method, signature);
  if (clearException(env)) return {};
  return own(env, env.CallStaticObjectMethod(type.get(), id));
}

// What it takes to call one of String's two conversions from and to bytes.
struct Conversion {
  LocalRef<jclass> type;
  LocalRef<jstring> charset;
  jmethodID method = nullptr;

  // The charset's name is plain ASCII, which JNI's own variant spells alike, so NewStringUTF will
  // do here.
  Conversion(JNIEnv& env, const char* name, const char* signature)
      : type(own(env, env.FindClass("java/lang/String"))),
        charset(own(env, env.NewStringUTF("UTF-8"))) {
    if (type && charset) method = env.GetMethodID(type.get(), name, signature);
    clearException(env);
  }
};

LocalRef<jobject> javaStringOf(JNIEnv& env, const std::string& utf8) {
  const Conversion decode(env, "<init>", "([BLjava/lang/String;)V");
  const auto size = static_cast<jsize>(utf8.size());
  const auto bytes = own(env, env.NewByteArray(size));
  // The method is looked up only if class and charset were found, so a null method stands for the
  // lack of any of the three.
  if (decode.method == nullptr || !bytes) return {};
  env.SetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<const jbyte*>(utf8.data()));
  return own(env,
             env.NewObject(decode.type.get(), decode.method, bytes.get(), decode.charset.get()));
}

}  // namespace

std::optional<std::string> utf8Of(JNIEnv& env, jstring text) {
  const Conversion encode(env, "getBytes", "(Ljava/lang/String;)[B");
  // The text is null when getPath's call failed or itself returned null.
  if (text == nullptr || encode.method == nullptr) return std::nullopt;
  const auto bytes =
      own(env,
          static_cast<jbyteArray>(env.CallObjectMethod(text, encode.method, encode.charset.get())));
  if (!bytes) return std::nullopt;
  const jsize size = env.GetArrayLength(bytes.get());
  std::string utf8(size, '\0');
  env.GetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

template <class... Arguments>
void JavaHost::callActivity(const char* method, const char* signature, Arguments... arguments) {
  const auto activity =
      callStatic(env_, hostClass_, "Native_returnActivityObj", "()Ljava/lang/Object;");
  // IsInstanceOf answers true for null, so null must be turned away before it.
  if (!activity) return;
  const auto type = own(env_, env_.FindClass(hostClass_));
  // The method id below belongs to the host class, and using it on an object of another class
  // would be undefined.
  if (!type || env_.IsInstanceOf(activity.get(), type.get()) == JNI_FALSE) return;
  jmethodID id = env_.GetMethodID(type.get(), method, signature);
  if (clearException(env_)) return;
  env_.CallVoidMethod(activity.get(), id, arguments...);
  clearException(env_);
}

void JavaHost::adstatus(int status) { callActivity("Native_adstatus", "(I)V", jint{status}); }
void JavaHost::moreApps() { callActivity("Native_moreApps", "()V"); }
void JavaHost::sendReview() { callActivity("Native_sendReview", "()V"); }
void JavaHost::showCritterpalette() { callActivity("Native_showCritterpalette", "()V"); }

std::optional<std::string> JavaHost::getPath() {
  const auto path = callStatic(env_, hostClass_, "getPath", "()Ljava/lang/String;");
  return utf8Of(env_, static_cast<jstring>(path.get()));
}

void JavaHost::getFilePath(const std::string& path) {
  // The Java string is held until the block ends, which keeps it valid throughout the call.
  if (const auto text = javaStringOf(env_, path)) {
    callActivity("Native_getFilePath", "(Ljava/lang/String;)V", text.get());
  }
}

}  // namespace tovalune
