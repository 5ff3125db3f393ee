-- Every procedure call finds its session by the hash of its key. The sessions table is small, so the
-- planner would rather read it whole than probe the key's index, and reading it whole checks every
-- session row on every call. Spread over more pages (a tenth of each filled), the key's index is the
-- cheaper plan from a few dozen sessions on; the room left on each page also keeps the once-a-minute
-- activity update of a session on its own page.
ALTER TABLE sesiones SET (fillfactor = 10);
-- The sessions already there are written again under the new setting.
CLUSTER sesiones USING sesiones_pkey;
