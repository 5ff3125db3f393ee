-- The precursor procedures' gate: the customer exists and the session's user may see it (a seller his
-- portfolio, a supervisor his sellers'); a write also needs the customer catalog's right (VC6), the one
-- window that keeps these data opens from there. Raises the refusal.
CREATE OR REPLACE FUNCTION precursores_cliente(p_usuario text, p_idcliente text, p_escribe boolean) RETURNS void
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_error text := acceso_info_cliente(p_usuario, coalesce(p_idcliente, ''));
BEGIN
    IF v_error <> '' THEN
        RAISE EXCEPTION '%', v_error;
    END IF;
    IF p_escribe AND NOT usuario_tiene_acceso(p_usuario, 'VC6') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VC6');
    END IF;
END $$;
