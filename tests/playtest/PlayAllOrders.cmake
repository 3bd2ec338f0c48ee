# Plays a new player's 36 orders with the automatic player into FOLDER, and checks its report and save: every level and
# VIP offer in the order that the room gives them, each with its full stars, no error, and the player round to the
# first level again. Run as `cmake -DPLAYTEST=<velmora-playtest> -DFOLDER=<dir> -P PlayAllOrders.cmake`.
cmake_minimum_required(VERSION 3.25)

# Each VIP level is offered during the turn of its slot, before the slot's own level.
set(expected_orders
    1001 1002 1003 2001 1004 1005 1006 1007 2002 1008 1009 1010 2003 1011 1012 2004 1013 1014
    1015 2005 1016 1017 1018 1019 1020 1021 1022 2006 1023 1024 1025 1026 1027 1028 1029 1030)
# A stencil lays no line and no preferred paint of its own, so its levels earn two stars at best.
set(stencil_levels 1026 2004)

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/data")
# The player takes each order in the room and comes back to it, or the run ends with 1.
execute_process(
    COMMAND "${PLAYTEST}" --count 36 --seed 36 --data-dir "${FOLDER}/data" --report "${FOLDER}/report.json"
    RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
    message(FATAL_ERROR "velmora-playtest ended with ${exit_code}")
endif()

file(READ "${FOLDER}/report.json" report)
string(JSON error_count LENGTH "${report}" errors)
if(error_count GREATER 0)
    string(JSON errors GET "${report}" errors)
    message(FATAL_ERROR "the run logged errors: ${errors}")
endif()

set(played "")
string(JSON level_count LENGTH "${report}" levels)
math(EXPR last "${level_count} - 1")
foreach(index RANGE ${last})
    string(JSON id GET "${report}" levels ${index} id)
    string(JSON stars GET "${report}" levels ${index} stars)
    set(full 3)
    if(id IN_LIST stencil_levels)
        set(full 2)
    endif()
    if(NOT stars EQUAL full)
        message(SEND_ERROR "level ${id} earned ${stars} stars, not ${full}")
    endif()
    list(APPEND played ${id})
endforeach()
if(NOT played STREQUAL expected_orders)
    message(FATAL_ERROR "the orders played were ${played}, not ${expected_orders}")
endif()

file(READ "${FOLDER}/data/player.json" save)
string(JSON current GET "${save}" currentLevel)
if(NOT current EQUAL 1001)
    message(FATAL_ERROR "after the last order the next one is ${current}, not 1001")
endif()
string(JSON peak GET "${report}" peakMemoryMb)
message(STATUS "36 orders played, no error, round to 1001 again; peak memory ${peak} MB")
