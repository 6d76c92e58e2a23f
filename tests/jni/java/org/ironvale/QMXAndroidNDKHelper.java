package org.ironvale;

public final class QMXAndroidNDKHelper {
    public static native void nativeCallHandler(String json);
}
