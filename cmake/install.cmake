# Each program is installed on its own computer into a folder of its own, which is also its working folder:
#
#   cmake --install build --component observer   --prefix /opt/nuvra/observer
#   cmake --install build --component display    --prefix /opt/nuvra/display
#   cmake --install build --component forecaster --prefix /opt/nuvra/forecaster
#
# The executable is always replaced. The sample set-up of station/ is copied only into a folder that has no set-up
# yet, so that installing a new version never overwrites a station's own settings, instruments or archive.

function(install_program target component sample settings)
    install(TARGETS ${target} RUNTIME DESTINATION . COMPONENT ${component})
    install(CODE "
        set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        if(EXISTS \"\${folder}/${settings}\")
            message(STATUS \"Kept the set-up in \${folder}: ${settings} is there\")
        else()
            message(STATUS \"Copying the sample set-up into \${folder}\")
            file(COPY \"${PROJECT_SOURCE_DIR}/station/${sample}/\" DESTINATION \"\${folder}\"
                 PATTERN phrases.txt EXCLUDE)
        endif()"
        COMPONENT ${component})
endfunction()

install_program(Nuvra2 observer observer Kova2_N.ini)
install_program(Kova2_d display display Kova2_d.ini)
install_program(Kova2_S forecaster forecaster KOVA2_S.ini)
