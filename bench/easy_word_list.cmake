# The practice pools' word list (bench/practice_pools.cpp) as a generated
# source, for the native benchmarks and the composer's page alike.
function(crossword_easy_word_list out_var dir)
    set(out ${dir}/easy_word_list.cpp)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DLIST=${PROJECT_SOURCE_DIR}/puzzles/words/easy.tsv
                -DOUTPUT=${out} -P ${PROJECT_SOURCE_DIR}/bench/embed_word_list.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/puzzles/words/easy.tsv
                ${PROJECT_SOURCE_DIR}/bench/embed_word_list.cmake
        VERBATIM)
    set(${out_var} ${out} PARENT_SCOPE)
endfunction()
