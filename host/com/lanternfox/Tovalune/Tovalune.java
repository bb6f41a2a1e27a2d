package com.lanternfox.Tovalune;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The desktop host. The library finds the public methods by their names. */
public final class Tovalune {
  private static final Tovalune ACTIVITY = new Tovalune();

  /** Takes the screen's width and height, the phone type and the asset folder. */
  public static void main(String[] args) {
    System.loadLibrary("tovalune");
    ACTIVITY.sendScreenSize(
        Float.parseFloat(args[0]), Float.parseFloat(args[1]), Integer.parseInt(args[2]), 0);
    System.exit(ACTIVITY.runEngine(args[3]));
  }

  private native void sendScreenSize(float width, float height, int phoneType, float adPixel);

  private native int runEngine(String assetFolder);

  public static Object Native_returnActivityObj() {
    return ACTIVITY;
  }

  /** A desktop has no advertising band to show or hide. */
  public void Native_adstatus(int status) {}

  public void Native_moreApps() {
    System.out.println("A phone would now open the store's page of our other apps.");
  }

  public void Native_sendReview() {
    System.out.println("A phone would now open the store's review page.");
  }

  public void Native_showCritterpalette() {
    System.out.println("A phone would now open the store's page of Critterpalette.");
  }

  public void Native_getFilePath(String path) {
    System.out.println("Exported " + path);
  }

  /** The user's pictures folder, with the folder for exports in it; null if that can't be made. */
  public static String getPath() {
    try {
      Path pictures = picturesFolder();
      Files.createDirectories(pictures.resolve("Velkarin"));
      return pictures.toString();
    } catch (IOException error) {
      System.err.println("Pictures can't be exported: " + error);
      return null;
    }
  }

  // The desktop keeps its name, which is in the user's language, in user-dirs.dirs.
  private static Path picturesFolder() throws IOException {
    Path home = folderIn("HOME", Path.of(System.getProperty("user.home")));
    Path userDirs = folderIn("XDG_CONFIG_HOME", home.resolve(".config")).resolve("user-dirs.dirs");
    Matcher line =
        Pattern.compile("(?m)^XDG_PICTURES_DIR=\"(?:\\$HOME/?)?(.*)\"")
            .matcher(Files.exists(userDirs) ? Files.readString(userDirs) : "");
    return home.resolve(line.find() ? line.group(1) : "Pictures");
  }

  private static Path folderIn(String variable, Path fallback) {
    String value = System.getenv(variable);
    return value == null || value.isEmpty() ? fallback : Path.of(value);
  }
}
