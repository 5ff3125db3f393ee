-- Ends the session stated on this connection (the program's exit); its key is no good afterwards.
CREATE OR REPLACE FUNCTION xopcerrarsesion()
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    PERFORM sesion_usuario();
    UPDATE sesiones SET fin = localtimestamp
     WHERE clave = sha256(convert_to(current_setting('moravel.sesion', true), 'UTF8')) AND fin IS NULL;
    RETURN QUERY SELECT ''::text;
END $$;
