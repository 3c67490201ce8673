package aa.b.c;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.StringJoiner;
import java.util.Timer;
import java.util.TimerTask;

/**
 * Stands in for the Java side of an Android app. It shows nothing: it hands out a configuration, records the
 * calls it gets, and answers each rewarded video a moment later from a thread of its own.
 */
public final class a {
    private static final String FACADE_OBJECT = "ZoltUtils";
    private static final long VIDEO_MILLISECONDS = 500;
    private static final int MAX_RECORDED_CALLS = 1000;

    private static final String BUILT_IN_CONFIG =
        "{\"app_id\":\"fourlane\",\"version\":\"1.0.0\",\"channel\":\"stand-in\"}";
    private static final String WATCHED = "{\"code\":1,\"msg\":\"\"}";

    private static final Timer videoPlayer = new Timer("rewarded video", true);
    private static final Deque<String> calls = new ArrayDeque<>();
    private static String config = BUILT_IN_CONFIG;
    private static String videoResult = WATCHED;
    // Counts the resets: a video answers only if the app has not been reset since it began.
    private static volatile int generation = 0;

    private a() {}

    /** Has the next frame call a method of a scene object. The engine supplies the body. */
    private static native void sendMessage(String object, String method, String text);

    // What the SDK calls.

    public static String getLocalConfig() {
        record("getLocalConfig");
        return config;
    }

    public static void showVideo() {
        record("showVideo");
        final String result = videoResult;
        final int startedIn = generation;
        videoPlayer.schedule(new TimerTask() {
            @Override
            public void run() {
                if (startedIn == generation) sendMessage(FACADE_OBJECT, "rewardVideoAdCallBack", result);
            }
        }, VIDEO_MILLISECONDS);
    }

    public static void showBanner(String placement) { record("showBanner", placement); }
    public static void hideBanner(String unused) { record("hideBanner", unused); }
    public static void showInterstitial() { record("showInterstitial"); }
    public static void showFullScreenVideo() { record("showFullScreenVideo"); }
    public static void showNativeIcon(String placement) { record("showNativeIcon", placement); }
    public static void hideNativeIcon() { record("hideNativeIcon"); }
    public static void showNativeMoreGame() { record("showNativeMoreGame"); }
    public static void showPrivacyAgreement() { record("showPrivacyAgreement"); }
    public static void vibrateShort() { record("vibrateShort"); }
    public static void vibrateLong() { record("vibrateLong"); }
    public static void gameExit() { record("gameExit"); }
    public static void eventLevel(int level, String status) { record("eventLevel", level, status); }
    public static void eventWithName(String name) { record("eventWithName", name); }

    public static void eventWithNameAndstringValue(String name, String value) {
        record("eventWithNameAndstringValue", name, value);
    }

    public static void eventWithNameAndIntValue(String name, float value) {
        record("eventWithNameAndIntValue", name, value);
    }

    public static void eventWithNameAndJsonValue(String name, String json) {
        record("eventWithNameAndJsonValue", name, json);
    }

    // What only a stand-in has.

    /** As a new app: the built-in configuration, videos that are watched, no calls, and no video playing. */
    public static void reset() {
        ++generation;
        config = BUILT_IN_CONFIG;
        videoResult = WATCHED;
        calls.clear();
    }

    public static void setLocalConfig(String text) { config = text; }

    /** The message that answers the videos from now on. */
    public static void setVideoResult(String text) { videoResult = text; }

    /** The latest calls that have not been taken yet, oldest first, one to a line. */
    public static String takeCalls() {
        String lines = String.join("\n", calls);
        calls.clear();
        return lines;
    }

    private static void record(String method, Object... arguments) {
        StringJoiner call = new StringJoiner(", ", method + "(", ")");
        for (Object argument : arguments) call.add(String.valueOf(argument));
        if (calls.size() == MAX_RECORDED_CALLS) calls.removeFirst();
        calls.addLast(call.toString());
    }
}
