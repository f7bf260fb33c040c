// WIRE(lead): remove
