import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Hosts that behave and hosts that don't, with a record of what reached them. */
final class TestHosts {
  private static final StringBuilder calls = new StringBuilder();
  private static final List<WeakReference<Object>> seen = new ArrayList<>();

  private static <T> T watch(T object) {
    seen.add(new WeakReference<>(object));
    return object;
  }

  // The tests read these through the bridge itself, as if they were folders.

  static final class Calls {
    static String getPath() {
      String all = calls.toString();
      calls.setLength(0);
      return all;
    }
  }

  static final class ObjectsStillHeld {
    static String getPath() {
      System.gc();
      seen.removeIf(object -> object.get() == null);
      return String.valueOf(seen.size());
    }
  }

  static class Complete {
    static Object Native_returnActivityObj() {
      return watch(new Complete());
    }

    static String getPath() {
      return watch(new String("/ピクチャ🖍"));
    }

    void Native_adstatus(int status) {
      calls.append("adstatus " + status + ";");
    }

    void Native_moreApps() {
      calls.append("moreApps;");
    }

    void Native_sendReview() {
      calls.append("sendReview;");
    }

    void Native_showCritterpalette() {
      calls.append("showCritterpalette;");
    }

    void Native_getFilePath(String path) {
      calls.append(watch(path).equals("/え🖍.png") ? "the picture;" : "garbled: " + path);
    }
  }

  static final class WithNoMethods {}

  static final class WithOnlyReview {
    static Object Native_returnActivityObj() {
      return watch(new WithOnlyReview());
    }

    void Native_sendReview() {
      calls.append("sendReview;");
    }
  }

  static final class ReturningNull extends Complete {
    static Object Native_returnActivityObj() {
      return null;
    }

    static String getPath() {
      return null;
    }
  }

  static final class ReturningAStranger {
    static Object Native_returnActivityObj() {
      return watch(new Object());
    }

    void Native_moreApps() {
      calls.append("moreApps;");
    }
  }

  static final class ThrowingAtOnce extends Complete {
    static Object Native_returnActivityObj() {
      throw watch(new IllegalStateException());
    }

    static String getPath() {
      throw watch(new IllegalStateException());
    }
  }

  static final class ThrowingFromMoreApps {
    static Object Native_returnActivityObj() {
      return watch(new ThrowingFromMoreApps());
    }

    void Native_moreApps() {
      throw watch(new IllegalStateException());
    }

    void Native_sendReview() {
      calls.append("sendReview;");
    }
  }
}
