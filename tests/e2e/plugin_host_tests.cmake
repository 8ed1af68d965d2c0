# The stand-in editor loads the demo plug-in of the build's own architecture
# and calls its entry point (Windows build, under Wine).
if(NOT BUILD_TESTING OR NOT WIN32)
  return()
endif()

add_test(NAME plugin_host_loads_demo_plugin
         COMMAND plugin-host "Z:$<TARGET_FILE:demo_plugin>")
installer_wine_test_properties(plugin_host_loads_demo_plugin)
