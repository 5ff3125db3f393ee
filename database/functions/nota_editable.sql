-- Whether the lines of a note may change: only while it is being built, and only by the user building it.
-- '' when they may, else the refusal. Locks the note, so the issue waits for a line change and not the
-- other way round.
CREATE OR REPLACE FUNCTION nota_editable(p_idncr integer, p_usuario text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    n record;
BEGIN
    SELECT v.estado, v.idusuario, v.cxc_transaccion, v.numero INTO n FROM ventasnotacredito v WHERE v.idncr = p_idncr FOR UPDATE;
    IF NOT FOUND THEN
        RETURN 'LA NOTA ' || coalesce(p_idncr::text, '') || ' NO EXISTE';
    END IF;
    IF n.estado = 'E' THEN
        RETURN 'LA NOTA ' || n.cxc_transaccion || '-' || n.numero || ' YA FUE EMITIDA, SUS LINEAS NO SE PUEDEN MODIFICAR';
    END IF;
    IF n.estado <> 'B' THEN
        RETURN 'LA NOTA ' || p_idncr || ' ESTA ANULADA';
    END IF;
    IF n.idusuario <> p_usuario THEN
        RETURN 'LA NOTA ' || p_idncr || ' LA ESTA INGRESANDO EL USUARIO ' || n.idusuario;
    END IF;
    RETURN '';
END $$;
