# The fault runs of ./run cluster-test, sourced by ./run once the cluster is up (node_start,
# node_kill, node_client, node_sock, node_sql_port, db_start, db_schema and sandbox_start come
# from there). Each run's tables are compared row for row with those of a clean fetch of the same
# scenario on a single server; any difference, lost change or duplicate row fails the run.

scenario_days=4
scenario_per_day=500
scenario_last_day=2026-12-0$scenario_days

# fetch_changes [seo-cli options...]: fetches every day of the scenario; the exit status is
# seo-cli's.
fetch_changes() {
  "$build_dir/bin/seo-cli" fetch-changes --from 2026-12-01 --to "$scenario_last_day" "$@"
}

# table_rows SOCKET DATABASE: every row of the module's tables, sorted, one line each, without
# the columns that differ between two clean fetches by nature: the row numbers the server gives
# (auto-increment, which a cluster also spaces out by node) and the times rows were written.
table_rows() {
  local client=(mariadb --no-defaults --socket="$1" -uroot -N -B "$2") table columns
  for table in seoevent seodocument seoapplicationresponse seobusinessmessage; do
    columns=$("${client[@]}" -e "SELECT GROUP_CONCAT(CONCAT('\`', column_name, '\`') ORDER BY
      ordinal_position) FROM information_schema.columns WHERE table_schema = DATABASE() AND
      table_name = '$table' AND extra NOT LIKE '%auto_increment%' AND column_name NOT LIKE '%ts'")
    "${client[@]}" -e "SELECT '$table', $columns FROM $table ORDER BY $columns"
  done
}

# same_rows WHAT FILE SOCKET DATABASE: compares a node's tables with the reference in FILE.
same_rows() {
  local rows="$cluster_dir/$1.rows"
  table_rows "$3" "$4" > "$rows"
  if ! diff -q "$2" "$rows" >/dev/null; then
    say "FAIL: $1 differs from the single server's fetch (< single server, > $1):"
    diff "$2" "$rows" | head -n 20
    return 1
  fi
  say "  $1: $(wc -l < "$rows") rows, equal to the single server's row for row"
}

# cluster_counters: certification failures and transactions aborted for another node's, by node.
cluster_counters() {
  local n out=""
  for n in "$@"; do
    out+=" node $n: $(node_status "$n" wsrep_local_cert_failures) certification failures,"
    out+=" $(node_status "$n" wsrep_local_bf_aborts) aborted;"
  done
  echo "${out%;}"
}

cluster_faults() {
  local started status reference="$cluster_dir/single.rows"
  "$here/tests/cluster/bulkchanges.sh" "$cluster_dir/scenario" "$scenario_days" "$scenario_per_day"
  sandbox_start "$cluster_dir" "$cluster_dir/scenario"
  export XDG_CONFIG_HOME="$cluster_dir/config" XDG_DATA_HOME="$cluster_dir/data"
  export SEO_API_KEY=sandbox-key
  local ini="$XDG_CONFIG_HOME/seo/seo-cli/seo-cli.ini"
  ini_set "$ini" Service Own
  ini_set "$ini" ServiceUrl "$sandbox_url"

  say "the clean fetch on a single server ($scenario_days days, $scenario_per_day advices a day):"
  db_start "$cluster_dir/single"
  db_schema "$cluster_dir/single/mysqld.sock" seo
  started=$SECONDS
  fetch_changes --socket "$cluster_dir/single/mysqld.sock" --database seo | tail -n 1
  say "  fetched in $((SECONDS - started)) s"
  table_rows "$cluster_dir/single/mysqld.sock" seo > "$reference"

  say "fault 1: node 1 killed in the middle of a fetch, the fetch run again through node 2"
  db_schema "$(node_sock 1)" crash
  # The servers as a workstation names them: node 1 first, node 2 when node 1 does not answer.
  printf '\n[Database]\nServer=127.0.0.1:%s, 127.0.0.1:%s\nName=crash\n' \
    "$(node_sql_port 1)" "$(node_sql_port 2)" >> "$ini"
  fetch_changes > "$cluster_dir/crash-1.out" 2>&1 &
  local fetch=$! events=0
  # Killed once the first day is stored (on node 2, where it replicated) and before the last.
  while kill -0 "$fetch" 2>/dev/null; do
    events=$(node_client 2 crash -N -B -e "SELECT COUNT(*) FROM seoevent" 2>/dev/null || echo 0)
    [ "$events" -ge "$scenario_per_day" ] && break
    sleep 0.05
  done
  node_kill 1
  status=0
  wait "$fetch" || status=$?
  if [ "$status" -eq 0 ]; then
    say "FAIL: the fetch ended before node 1 was killed ($events events stored); its output:"
    cat "$cluster_dir/crash-1.out"
    return 1
  fi
  say "  node 1 killed with $events of $(grep -c '"Id"' "$cluster_dir/scenario/scenario.json") events stored; the fetch failed (exit $status): $(tail -n 1 "$cluster_dir/crash-1.out")"
  fetch_changes > "$cluster_dir/crash-2.out" 2>&1 \
    || { say "FAIL: the second fetch failed:"; cat "$cluster_dir/crash-2.out"; return 1; }
  say "  fetched again through node 2: $(tail -n 1 "$cluster_dir/crash-2.out")"
  same_rows "node 2 after the crash" "$reference" "$(node_sock 2)" crash
  same_rows "node 3 after the crash" "$reference" "$(node_sock 3)" crash

  say "node 1 rejoins:"
  started=$SECONDS
  node_start 1
  say "  synced again in $((SECONDS - started)) s"
  same_rows "node 1 after rejoining" "$reference" "$(node_sock 1)" crash

  say "fault 2: two fetches at once, one through node 1 and one through node 2"
  db_schema "$(node_sock 1)" both
  local before
  before=$(cluster_counters 1 2)
  fetch_changes --server 127.0.0.1 --port "$(node_sql_port 1)" --database both \
    > "$cluster_dir/both-1.out" 2>&1 &
  local first=$!
  fetch_changes --server 127.0.0.1 --port "$(node_sql_port 2)" --database both \
    > "$cluster_dir/both-2.out" 2>&1 &
  local second=$! failed=0
  wait "$first" || { failed=1; say "FAIL: the fetch through node 1 failed:"; cat "$cluster_dir/both-1.out"; }
  wait "$second" || { failed=1; say "FAIL: the fetch through node 2 failed:"; cat "$cluster_dir/both-2.out"; }
  [ "$failed" -eq 0 ] || return 1
  say "  through node 1: $(tail -n 1 "$cluster_dir/both-1.out")"
  say "  through node 2: $(tail -n 1 "$cluster_dir/both-2.out")"
  say "  before:$before"
  say "  after: $(cluster_counters 1 2)"
  for n in 1 2 3; do
    same_rows "node $n after two fetches" "$reference" "$(node_sock "$n")" both
  done

  say "the merge rate, mergebench on the single server and through node 1:"
  SEO_BENCH_MARIADB_SOCKET="$cluster_dir/single/mysqld.sock" "$build_dir/bin/mergebench" \
    | sed 's/^/[run]   single server: /'
  SEO_BENCH_MARIADB_SOCKET="$(node_sock 1)" "$build_dir/bin/mergebench" \
    | sed 's/^/[run]   cluster node 1: /'
  say "every fault run passed"
}
