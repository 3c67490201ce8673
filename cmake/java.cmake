# Looks for a JDK, which only the Android variant of the SDK needs. Sets FOURLANE_JAVA_HOME if there is one;
# -DFOURLANE_JAVA=OFF builds as if there were none.

option(FOURLANE_JAVA "Build the Java bridge if a JDK is installed" ON)

if(FOURLANE_JAVA)
    # A JDK that is installed later makes the next build look again.
    file(GLOB watched CONFIGURE_DEPENDS /usr/lib/jvm/default-java/bin/javac)
    foreach(home $ENV{JAVA_HOME} /usr/lib/jvm/default-java)
        if(EXISTS ${home}/bin/javac AND EXISTS ${home}/include/jni.h AND EXISTS ${home}/lib/server/libjvm.so)
            set(FOURLANE_JAVA_HOME ${home})
            break()
        endif()
    endforeach()
endif()
