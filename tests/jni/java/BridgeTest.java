import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import org.ironvale.QMXAndroidNDKHelper;
import org.larkspur.GPGBridge;
import org.mossgate.app.MossgateActivity;

/** Loads the game's library in a real virtual machine and talks to it in both directions. Probe.cpp is its other half. */
public final class BridgeTest {
    private static final String WIDE = "玩家😀";

    private static native void boot(String profile);
    private static native void runFrame();
    private static native void shareInformation();
    private static native void callActivity();
    private static native void callAnalytics();
    private static native void logInAndAskRealName();
    private static native void buy();
    private static native void playAd();

    public static void main(String[] libraries) throws Exception {
        for (String library : libraries) System.load(library);
        Path profile = Files.createTempDirectory("mossgate-jni");
        try {
            boot(profile.toString());
            testPlainCalls();
            testSdkEvents();
            testActivityEntryPoints();
        } finally {
            try (var files = Files.walk(profile)) {
                files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
            }
        }
    }

    private static void testPlainCalls() {
        // A null result and an exception both read as an empty text. The device's digest was worked out apart from
        // the game, from the activity's "device".
        shareInformation();
        expectCalls("[nativeShare, 风味😀|huawei|||lower|"
                    + "51b37b19ab0ead307c5631f47a5aef388259fb512ec0ccc90711718674a9d27bhuawei]");

        callActivity();
        expectCalls("[openLink, https://localhost/]", "[onExitGame]", "[exitGame]", "[onLogout]", "[loadAd]",
                    "[logEvent, opened, general, ]", "[logRegister, mail, true]", "[logPurchase, oil1, false, 6]");

        callAnalytics();
        expectCalls("[init]", "[track, plain]", "[track, rich, {}]", "[userSet text, name, " + WIDE + "]",
                    "[userSet number, level, -3]", "[userSetOnce, first, 1]", "[userPropertyAdd, logins, 2]");
    }

    private static void testSdkEvents() throws InterruptedException {
        logInAndAskRealName();
        expectCalls("[onIronvaleLogin]");
        sendFromAnotherThread("'EventKey':'EVENT_TYPE_LOGIN','ErrorCode':'4','Extra':{'UserId':'" + WIDE + "','Token':'t'}");
        expectCalls();
        runFrame();
        expectCalls("[queryRealName, " + WIDE + ", t]", "[verifyId, " + WIDE + ", t]");

        buy();
        expectCalls("[iappPayInit]", "[iappDoPrePay, com.zenvoro.quillmoor.oil1, 1, " + WIDE + ", consumable, 6]");
        sendFromAnotherThread("'EventKey':'CommonEventKey_PrePay','ErrorCode':'47','Extra':{'OrderId':'o1','Extra':'data'}");
        runFrame();
        expectCalls("[iappDoPay, o1, data]");
    }

    private static void testActivityEntryPoints() {
        playAd();
        MossgateActivity.onAdEvent();
        runFrame();
        expectCalls("[showAd]", "[nativeShare, ad event 1]");

        GPGBridge.gpgDidSaveToCloud(true);
        GPGBridge.gpgDidDownloadFromCloud(false);
        QMXAndroidNDKHelper.nativeCallHandler(null);
        runFrame();
        expectCalls();
    }

    private static void sendFromAnotherThread(String members) throws InterruptedException {
        String json = ("{'calling_method_params':{" + members + "}}").replace('\'', '"');
        Thread sdk = new Thread(() -> QMXAndroidNDKHelper.nativeCallHandler(json));
        sdk.start();
        sdk.join();
    }

    private static void expectCalls(String... expected) {
        if (!MossgateActivity.calls.equals(List.of(expected))) {
            throw new AssertionError("expected " + List.of(expected) + " but got " + MossgateActivity.calls);
        }
        MossgateActivity.calls.clear();
    }
}
